#include "bench/Bench.h"
#include "bench/Floor.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/GridDriver.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace {

void expectPaid(Serials receipts)
{
    EXPECT_EQ(db::count("EshterakGhabz JOIN PersonAcc ON ID = EshterakGhabzId JOIN MamorAcc USING (ID)",
                        allOf({receipts.condition(), equals("EshterakGhabzStateId", EshterakGhabzState::Paid)})),
              receipts.count());
}

/// From the confirmation of the payment dialog until the list is shown again.
Cost payOnOperationsPage(const Bench& bench, Serials receipts)
{
    UiDriver& user = bench.user;
    clearDesk();
    Form& page = user.open("GhabzOperationForm");
    page.fields().find("NumberCheck")->changeTo(true);
    page.fields().find("NumberStartEdit")->changeTo(receipts.first);
    page.fields().find("NumberEndEdit")->changeTo(receipts.last);
    user.trigger("AFilter");
    GridDriver(user)->tickAll();

    Stopwatch watch;
    user.onDialog("PardakhtGhabzForm", [&] {
        user.choose("PardakhtTypeCombo", 1);
        watch.start();
        user.trigger("aSave");
    });
    user.trigger("APardakht");
    const Cost cost = watch.stop();
    expectPaid(receipts);
    return cost;
}

Cost payPlainly(Serials receipts)
{
    const auto due = PlainStatement("SELECT EshterakGhabzId, EshterakId, PersonId, MamorId, EshterakGhabz.Amount"
                                    " FROM EshterakGhabz JOIN Eshterak USING (EshterakId) WHERE " +
                                    receipts.condition().text() + " ORDER BY Radif")
                         .rows({Charity::thisYear, receipts.first, receipts.last});
    PlainStatement update("UPDATE EshterakGhabz SET EshterakGhabzStateId = 4, VosoolDate = ?, PardakhtTypeId = 1,"
                          " VosoolUserId = 1, Cmnt = '', EditInfo = ? WHERE EshterakGhabzId = ?");
    const QString shared = "BranchId, AccTypeId, ID, GroupID, Amount, Date, Year, Babat, CreateInfo, ";
    auto donorRow = PlainStatement::inserting("PersonAcc", shared + "PersonAccId, PersonId");
    auto agentRow = PlainStatement::inserting("MamorAcc", shared + "MamorAccId, MamorId");
    Id key = std::max(db::proposedKey("PersonAcc", "PersonAccId"), db::proposedKey("MamorAcc", "MamorAccId")) - 1;
    const QString stamp = TLib::UserInfo(), purpose = "پرداخت قبض اشتراك ماهانه";
    QSqlDatabase database = db::connection().handle();

    const Cost cost = costOf([&] {
        for (const QVariantList& receipt : due) {
            enum { Receipt, Subscription, Donor, Agent, Amount };
            key += 100;
            QVariantList entry{1, 1, receipt[Receipt], receipt[Subscription], receipt[Amount], TodaySolarDate};
            entry << Charity::thisYear << purpose << stamp << key;
            database.transaction();
            update.run({TodaySolarDate, stamp, receipt[Receipt]});
            donorRow.run(entry + QVariantList{receipt[Donor]});
            agentRow.run(entry + QVariantList{receipt[Agent]});
            database.commit();
        }
    });
    expectPaid(receipts);
    return cost;
}

/// Inserts the receipts that the product has just made once more, ten years on.
Cost issuePlainly(int year, int month)
{
    const QString copied = "EshterakId, MonthTypeId, GhabzTypeId, Radif, Date, EshterakGhabzStateId, Amount,"
                           " AmountCreate, MamorId, StreetId, StreetRadif, Name, Family, Address, Mobile, Tell, MatnId,"
                           " Babat, Cmnt, PrintDate, ShenasehPardakht, CreateInfo, EditInfo";
    const auto receipts = PlainStatement("SELECT EshterakGhabzId + 100000000000, Year + 10, " + copied +
                                         " FROM EshterakGhabz WHERE Year = ? AND MonthTypeId = ? ORDER BY Radif")
                              .rows({year, month});
    auto insert = PlainStatement::inserting("EshterakGhabz", "EshterakGhabzId, Year, " + copied);
    return costOf([&] {
        for (const QVariantList& receipt : receipts)
            insert.run(receipt);
    });
}

} // namespace

Comparison jobs::receiptRun(const Bench& bench)
{
    constexpr int nextYear = Charity::thisYear + 1;
    UiDriver& user = bench.user;
    user.open("GhabzCreateForm");
    user.choose("MamorCombo", Charity::busiestAgent);
    user.type("YearEdit", QString::number(nextYear));
    int month = 0;
    return compare(
        bench.rounds,
        [&] {
            user.choose("MounthCombo", ++month);
            const Cost cost = costOf([&] { user.trigger("ACreate"); });
            EXPECT_EQ(GridDriver(user)->size(), bench.large.subscriptions() / 4);
            return cost;
        },
        [&] { return issuePlainly(nextYear, month); });
}

Comparison jobs::receiptPay(const Bench& bench)
{
    const auto next = [&] { return bench.large.takeOpenReceipts(bench.large.subscriptions() / 4); };
    return compare(
        bench.rounds, [&] { return payOnOperationsPage(bench, next()); }, [&] { return payPlainly(next()); });
}

Comparison jobs::payGrowth(const Bench& bench)
{
    return bench.growthOf(bench.quickRounds(),
                          [&](Charity& charity) { return payOnOperationsPage(bench, charity.takeOpenReceipts(1)); });
}
