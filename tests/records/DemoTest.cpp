#include "demo/Demo.h"

#include "core/Clock.h"
#include "support/Fixtures.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class Demo : public DatabaseTest {};

QStringList emptyTables()
{
    QStringList empty;
    for (const QString& table :
         rows(TestDatabase::onPostgres() ? "SELECT CAST(tablename AS TEXT) FROM pg_tables WHERE schemaname = 'public'"
                                         : "SELECT LOWER(name) FROM sqlite_master WHERE type = 'table'"))
        if (db::count(table) == 0)
            empty << table;
    return empty;
}

void expectLedgersToMirrorPaidReceipts()
{
    const QStringList paid =
        rows("SELECT AccTypeId, GhabzID, PersonId, Amount FROM vw_AllGhabz WHERE VosoolDate IS NOT NULL ORDER BY 1, 2");
    EXPECT_GT(paid.size(), 50);
    EXPECT_EQ(rows("SELECT AccTypeId, ID, PersonId, Amount FROM PersonAcc ORDER BY 1, 2"), paid);
    EXPECT_EQ(rows("SELECT AccTypeId, ID, MamorId, Amount FROM MamorAcc ORDER BY 1, 2"),
              rows("SELECT AccTypeId, GhabzID, MamorId, Amount FROM vw_AllGhabz "
                   "WHERE VosoolDate IS NOT NULL AND MamorId IS NOT NULL ORDER BY 1, 2"));
}

TEST_F(Demo, FillsEveryTableButThoseOfTheCatalogue)
{
    demo::fill();
    EXPECT_THAT(emptyTables(), UnorderedElementsAre("form", "action", "securityform", "securityaction"));

    for (const QString table : {"EshterakGhabz", "GholakGhabz", "Cash", "OrderGhabz", "ZebhGhabz", "Gholak",
                                "GholakGroup", "GholakRequest", "ProductOrder"})
        EXPECT_THAT(rows(Sql(QString("SELECT %1StateId FROM %1State EXCEPT SELECT %1StateId FROM %1").arg(table))),
                    IsEmpty())
            << "states without a row in " << qPrintable(table);
}

TEST_F(Demo, LedgersMirrorThePaidReceipts)
{
    demo::fill();
    expectLedgersToMirrorPaidReceipts();
    EXPECT_EQ(rows("SELECT DISTINCT AccTypeId FROM vw_AllGhabz WHERE VosoolDate = '1405/10/05' ORDER BY 1"),
              QStringList({"1", "2", "4", "5", "6"}));
}

TEST_F(Demo, HoldsOnNewYearsDay)
{
    Clock::fix(QDateTime({2027, 3, 21}, {8, 0}));
    demo::fill();
    expectLedgersToMirrorPaidReceipts();
    EXPECT_EQ(rows("SELECT MAX(Date), MAX(VosoolDate) FROM vw_AllGhabz"), QStringList("1406/01/01|1406/01/01"));
}

TEST_F(Demo, SampleReceiptsAreAsDescribed)
{
    demo::fill();
    const std::tuple<int, Id, QString> samples[] = {
        {1, demo::sampleSubscriptionReceipt(), "چاپ شده"}, {2, demo::sampleBoxReceipt(), "تخلیه شده"},
        {4, demo::sampleCashReceipt, "درحال وصول"},        {4, demo::draftCashReceipt, "پیش نویس"},
        {5, demo::sampleOrderReceipt, "درحال وصول"},       {5, demo::draftOrderReceipt, "پیش نویس"},
        {6, demo::sampleSacrificeReceipt, "درحال وصول"},   {6, demo::draftSacrificeReceipt, "پیش نویس"},
    };
    for (const auto& [line, id, state] : samples)
        EXPECT_EQ(rows(Sql("SELECT GhabzState FROM vw_AllGhabz WHERE AccTypeId = ? AND GhabzID = ? AND PersonId = ?",
                           line, id, demo::sampleDonor)),
                  QStringList(state));
}

} // namespace
