#include "demo/Demo.h"
#include "support/Fixtures.h"

namespace {

class Schema : public DatabaseTest {
protected:
    Schema() { demo::fill(); }
};

TEST_F(Schema, TheViewShowsACollectionDateOnlyWhileAReceiptIsPaid)
{
    db::execute("UPDATE EshterakGhabz SET EshterakGhabzStateId = 3");
    db::execute("UPDATE GholakGhabz SET GholakGhabzStateId = 2");
    for (const QString table : {"Cash", "OrderGhabz", "ZebhGhabz"})
        db::update(table, {{table + "StateId", 1}, {"VosoolDate", ""}}, "VosoolDate IS NOT NULL");
    EXPECT_EQ(db::count("vw_AllGhabz", "VosoolDate IS NOT NULL"), 0);
}

TEST_F(Schema, TheViewNamesWhoCollectedAReceiptAndHow)
{
    db::execute("UPDATE Cash SET UserId = 1, VosoolUserId = 2 WHERE CashId = 301");
    EXPECT_EQ(rows("SELECT GhabzNo, UserId, VosoolUser, HesabName, PardakhtTypeName FROM vw_AllGhabz "
                   "WHERE AccTypeId = 4 AND GhabzID IN (101, 301) ORDER BY GhabzID"),
              QStringList({"1001|NULL|NULL|حمایت از ایتام|NULL", "1003|2|زهرا کریمی|درمان بیماران|نقدی"}));
}

TEST_F(Schema, EveryPlaceholderFindsOneRowForEveryRecord)
{
    for (const db::Row& field : db::query("SELECT * FROM SMSField")) {
        const QString table = field.text("ObjectName");
        const QString pattern = field.text("FieldSql").replace('@', '?');
        for (const db::Row& record : db::query(Sql(QString("SELECT %1Id FROM %1").arg(table))))
            ASSERT_EQ(db::query(Sql(pattern, record.at(0))).size(), 1) << qPrintable(pattern);
    }
}

TEST_F(Schema, AutomaticMessagesHoldOnlyPlaceholdersOfTheirOwn)
{
    const db::Table events = db::query("SELECT * FROM SMSAuto");
    EXPECT_EQ(events.size(), 23);
    for (const db::Row& event : events) {
        QString text = event.text("Message");
        for (const QString& name : rows(Sql("SELECT FieldName FROM SMSField "
                                            "WHERE PartName = 'All' OR (PartName = ? AND ObjectName = ?)",
                                            event["PartName"], event["ObjectName"])))
            text.remove(name);
        EXPECT_FALSE(text.contains('{')) << qPrintable(text);
    }
}

} // namespace
