#include "db/Connection.h"
#include "receipts/records/Periods.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzDesk.h"
#include "subscriptions/records/GhabzQueries.h"

#include <QScopeGuard>

class SubscriptionReceipt : public ReceiptTest {
protected:
    static constexpr Id first = 14030100005020; // of subscription 502, for the first month of 1403

    SubscriptionReceipt() { addSubscription(502, donor); }

    static Outcome issue(Id subscription = 502, Id collector = agent)
    {
        return TEshterakGhabz::InsertGhabz("1403/01/02", 1, 1403, subscription, 0, collector);
    }
    static QString stored(const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM EshterakGhabz WHERE EshterakGhabzId = ?", first)).join('\n');
    }

    const ReceiptLine line{
        .table = TEshterakGhabz::table,
        .line = AccType::Eshterak,
        .paidState = EshterakGhabzState::Paid,
        .issue =
            [] {
                const Id subscription = addSubscription(db::proposedKey("Eshterak", "EshterakId"), donor);
                EXPECT_TRUE(issue(subscription));
                return first + (subscription - 502) * 10;
            },
        .pay = calling(&TEshterakGhabz::PardakhtGhabz, payment),
        .paidRows = {"donor|101|250000|1405/10/05|1403|پرداخت قبض اشتراك ماهانه|نقد",
                     "agent|1|250000|1405/10/05|1403|پرداخت قبض اشتراك ماهانه|نقد"},
    };
};

TEST_F(SubscriptionReceipt, EveryStateAgainstEveryOperation)
{
    const auto decline = calling(&TEshterakGhabz::NoPardakhtGhabz);
    const auto postpone = calling(&TEshterakGhabz::PayFutureGhabz);
    const auto cancel = calling(&TEshterakGhabz::EbtalGhabz);
    const auto print = [](Id receipt) -> Outcome {
        const auto counted = ghabz::countPrints(ghabz::isReceipt(receipt), ghabz::PaperShows::ThisPrint);
        return counted ? Outcome(!counted->isEmpty()) : Outcome(Outcome::Failed);
    };
    expectStateTable(line,
                     {{"pay", line.pay},
                      {"decline", decline},
                      {"postpone", postpone},
                      {"cancel", cancel},
                      {"return", calling(&TEshterakGhabz::ReturnGhabz)},
                      {"transfer", calling(&TEshterakGhabz::EnteghalGhabz, otherAgent)},
                      {"move", calling(&TEshterakGhabz::ChangeStreet, otherStreet)},
                      {"print", print}},
                     {{1, {}, "4 3 6 5 1 1 1 2"},
                      {2, print, "4 3 6 5 2 2 2 2"},
                      {3, decline, "- - - - 2 - 3 -"},
                      {4, line.pay, "- - - - 2 - 4 -"},
                      {5, cancel, "- - - - 2 - 5 -"},
                      {6, postpone, "4 3 - 5 2 6 6 -"}});
    EXPECT_THAT(prompts.take(), testing::IsEmpty());
}

TEST_F(SubscriptionReceipt, IssuingPayingAndReturningAreAllOrNothing)
{
    expectAllOrNothing([] { return issue(); });
    const TEshterakGhabz receipt(first);
    expectAllOrNothing([&] { return receipt.PardakhtGhabz(payment); });
    EXPECT_EQ(ledgerRows(line.line, first), line.paidRows);
    EXPECT_EQ(stored("VosoolDate, PardakhtTypeId, VosoolUserId, Cmnt"), "1405/10/01|1|1|نقد");

    // The second debit is for a one-off receipt that happens to have the same number.
    db::execute(
        Sql("INSERT INTO Etebary (EtebaryId, PersonId, AccTypeId, GhabzId) VALUES (1, 101, 1, ?), (2, 101, 4, ?)",
            first, first));
    expectAllOrNothing([&] { return receipt.ReturnGhabz(); });
    EXPECT_THAT(ledgerRows(line.line, first), testing::IsEmpty());
    EXPECT_EQ(rows("SELECT EtebaryId FROM Etebary"), QStringList{"2"});
    EXPECT_EQ(stored("VosoolDate, PardakhtTypeId, Cmnt"), "0|NULL|بازگشت از حالت پرداخت شده");
}

TEST_F(SubscriptionReceipt, EightProcessesPayEachOnce)
{
    expectEachPaidOnce(line);
}

TEST_F(SubscriptionReceipt, AKilledBatchLeavesTheLedgersWhole)
{
    expectKillsLeaveLedgersWhole(line);
}

TEST_F(SubscriptionReceipt, EightProcessesIssueEachOnceUnderItsOwnSerial)
{
    for (Id subscription = 1; subscription <= 10; ++subscription)
        addSubscription(subscription, donor);
    inProcesses(8, [](int process) {
        for (int turn = 0; turn < 10; ++turn)
            EXPECT_NE(issue((process + turn) % 10 + 1), Outcome::Failed);
    });
    EXPECT_EQ(rows("SELECT COUNT(*), COUNT(DISTINCT Radif), MAX(Radif) FROM EshterakGhabz"), QStringList{"10|10|10"});
}

TEST_F(SubscriptionReceipt, ANewReceiptCopiesItsSubscription)
{
    ASSERT_TRUE(issue(502, 0));
    EXPECT_EQ(stored("Radif, GhabzTypeId, Amount, AmountCreate, StreetRadif, Family, Tell, Babat, PrintNo, Del"),
              "1|1|250000|250000|2.5|احمدي|111|فروردين 1403|0|0");
    const TEshterakGhabz receipt(first);
    EXPECT_EQ(receipt.PersonId, donor);
    EXPECT_EQ(receipt.Street(), "بهار");
    EXPECT_EQ(receipt.Mamor(), "وجود ندارد");

    EXPECT_TRUE(receipt.PardakhtGhabz(payment));
    EXPECT_EQ(rows("SELECT MamorId, GroupID FROM MamorAcc"), QStringList{"0|502"});
    EXPECT_EQ(db::count("SMSSend", equals("ObjectId", first)), 2);
}

// A run makes its receipts by one statement, with the event off or on, and a miscellaneous receipt is made from the
// subscription as read: each copies every contact from its own column, and a missing text as empty.
TEST_F(SubscriptionReceipt, EveryWayOfIssuingCopiesEachContactFromItsOwnColumn)
{
    db::execute("UPDATE Eshterak SET StreetRadif = 7.5, Address = 'كوچه 3', Phone = '222', Mobile = '09350000002'");
    addSubscription(503, 201);
    db::execute("UPDATE Eshterak SET StreetRadif = NULL, Address = NULL, Phone = NULL, Mobile = NULL"
                " WHERE EshterakId = 503");
    for (const Id subscription : {502, 503}) {
        for (const bool on : {false, true}) {
            db::execute(Sql("UPDATE SMSAuto SET Active = ? WHERE Name = 'EshterakNewGhabz'", on));
            ASSERT_TRUE(TEshterakGhabz::InsertGhabz("1403/01/02", on ? 2 : 1, 1403, subscription, 0, agent));
        }
        ASSERT_TRUE(TEshterakGhabz::InsertGhabzMoredi("1403/01/02", 1403, subscription, 0, agent, 7, "نذر"));
    }
    EXPECT_EQ(rows("SELECT EshterakId, StreetId, StreetRadif, Address, Mobile, Tell, Name, Family FROM EshterakGhabz"
                   " ORDER BY EshterakId, MonthTypeId"),
              QStringList({"502|1|7.5|كوچه 3|09350000002|222|علي|احمدي", "502|1|7.5|كوچه 3|09350000002|222|علي|احمدي",
                           "502|1|7.5|كوچه 3|09350000002|222|علي|احمدي", "503|1|NULL||||مريم|رضايي",
                           "503|1|NULL||||مريم|رضايي", "503|1|NULL||||مريم|رضايي"}));
}

// A receipt is committed with the statement that makes it only while the event is off, which that statement reads.
TEST_F(SubscriptionReceipt, EachReceiptOfARunFindsTheEventAsItIsThen)
{
    std::vector<Id> told;
    for (const bool on : {false, true, true, false, false, true}) {
        db::execute(Sql("UPDATE SMSAuto SET Active = ? WHERE Name = 'EshterakNewGhabz'", on));
        const Id subscription = addSubscription(db::proposedKey("Eshterak", "EshterakId"), donor);
        ASSERT_TRUE(issue(subscription));
        if (on)
            told.push_back(first + (subscription - 502) * 10);
    }
    EXPECT_EQ(db::query(Sql("SELECT ObjectId FROM SMSSend ORDER BY SMSId")).numbers("ObjectId"), told);
    EXPECT_EQ(db::count("EshterakGhabz"), 6);
}

// A run and a batch make one transaction for each receipt, so that every statement counts on a server.
TEST_F(SubscriptionReceipt, AReceiptOfARunOrABatchAsksLittle)
{
    db::execute("UPDATE SMSAuto SET Active = 0");
    const auto statements = std::make_shared<int>(0);
    db::connection().beforeStatement = [statements](const Sql&) { ++*statements; };
    const auto stopCounting = qScopeGuard([] { db::connection().beforeStatement = nullptr; });

    // Besides the begin and the commit: the row, inserted from the subscription with its donor, the next serial and
    // the period's latest receipt while the event is off. A server is sent the begin and the commit with it.
    ASSERT_TRUE(issue());
    EXPECT_EQ(*statements, 1);
    const TEshterakGhabz receipt(first);
    *statements = 0;
    // The change, which brings the donor, both ledgers' next keys and the event's switch along; their rows.
    EXPECT_TRUE(receipt.PardakhtGhabz(payment));
    EXPECT_EQ(*statements, 3);
}

TEST_F(SubscriptionReceipt, APeriodHasOneLiveReceipt)
{
    ASSERT_TRUE(issue());
    EXPECT_EQ(issue(), Outcome::Refused);
    EXPECT_EQ(issue(503), Outcome::Refused);
    EXPECT_EQ(issue(addSubscription(10'000'000, donor)), Outcome::Refused);
    EXPECT_THAT(prompts.take(), testing::IsEmpty());

    EXPECT_FALSE(issue(502, otherAgent));
    db::execute("UPDATE Eshterak SET StreetId = 2");
    EXPECT_FALSE(issue(502, otherAgent));
    EXPECT_EQ(prompts.take(),
              QStringList({"قبض اشتراک 502قبلا ساخته شده است.\nمشترک این قبض تغییر مامور وصول داشته است.",
                           "قبض اشتراک 502قبلا ساخته شده است.\nمشترک این قبض تغییر خیابان داشته است."}));
}

TEST_F(SubscriptionReceipt, ReissuingNeverTakesTheNextSubscriptionsNumber)
{
    for (Id number = first; number < first + 10; ++number) {
        ASSERT_TRUE(issue());
        ASSERT_TRUE(TEshterakGhabz(number).EbtalGhabz());
    }
    EXPECT_EQ(issue(), Outcome::Refused);
    EXPECT_TRUE(prompts.take().value(0).startsWith("اشکال در ساخت قبض اشتراک 502\n"));
    EXPECT_TRUE(issue(addSubscription(503, donor)));
}

TEST_F(SubscriptionReceipt, APeriodsLatestReceiptIsThatOfItsOwnYear)
{
    db::execute("UPDATE SMSAuto SET Active = 0");
    const auto issueIn = [](int year) { return TEshterakGhabz::InsertGhabz("1403/01/02", 1, year, 502, 0, agent); };
    const auto farvardin = [](int year) { return *TEshterakGhabz::numbers.first(502, year, 1); };
    for (Id number = farvardin(1402); number < farvardin(1402) + 10; ++number) {
        ASSERT_TRUE(issueIn(1402));
        ASSERT_TRUE(TEshterakGhabz(number).EbtalGhabz());
    }
    ASSERT_TRUE(issueIn(1404));
    prompts.take();

    // Neither the cancelled tenth of the year before nor the standing receipt of the year after counts.
    ASSERT_TRUE(issueIn(1403));
    ASSERT_TRUE(TEshterakGhabz(farvardin(1403)).EbtalGhabz());
    ASSERT_TRUE(issueIn(1403));
    EXPECT_EQ(issueIn(1404), Outcome::Refused);
    EXPECT_EQ(rows("SELECT EshterakGhabzId, Year, Del FROM EshterakGhabz WHERE Year > 1402 ORDER BY 1"),
              QStringList({"14030100005020|1403|1", "14030100005021|1403|0", "14040100005020|1404|0"}));
    EXPECT_THAT(prompts.take(), testing::IsEmpty());
}

TEST_F(SubscriptionReceipt, MiscellaneousReceiptsComeInNineBlocksOfTen)
{
    db::execute("UPDATE SMSAuto SET Active = 0");
    for (int issued = 0; issued <= 90; ++issued)
        EXPECT_EQ(bool(TEshterakGhabz::InsertGhabzMoredi("1403/01/02", 1403, 502, 0, agent, 7, "نذر")), issued < 90);
    EXPECT_EQ(rows("SELECT EshterakGhabzId FROM EshterakGhabz WHERE Radif IN (1, 10, 11, 90)"
                   " AND MonthTypeId = 90 AND GhabzTypeId = 7 AND Amount = 7 ORDER BY 1"),
              QStringList({"14039000005020", "14039000005029", "14039100005020", "14039800005029"}));
}

TEST_F(SubscriptionReceipt, TheCommentKeepsTheAmountOfACancelledOrDeclinedReceipt)
{
    ASSERT_TRUE(issue());
    const TEshterakGhabz receipt(first);
    ASSERT_TRUE(receipt.EbtalGhabz());
    EXPECT_EQ(stored("Amount, Del, EbtalDate, Cmnt"), "0|1|1405/10/05|ابطال قبض - مبلغ قبض 250000");
    ASSERT_TRUE(receipt.ReturnGhabz());
    EXPECT_EQ(stored("Amount, Del, VosoolDate"), "250000|0|0");

    ASSERT_TRUE(receipt.NoPardakhtGhabz());
    EXPECT_EQ(stored("Amount, VosoolDate, Cmnt"), "0|1405/10/05|انصراف از پرداخت - مبلغ قبض 250000");
    db::execute("UPDATE EshterakGhabz SET Cmnt = Cmnt || ' ريال'");
    EXPECT_EQ(receipt.ReturnGhabz(), Outcome::Refused);
}

TEST_F(SubscriptionReceipt, APaymentGoesToTheDonorOfNowAndNeverToAnAgentWhoTookTheReceiptMeanwhile)
{
    ASSERT_TRUE(issue());
    const TEshterakGhabz before(first);
    EXPECT_FALSE(before.EnteghalGhabz(agent));
    EXPECT_FALSE(before.ChangeStreet(street));
    inProcesses(1, [](int) { db::execute(Sql("UPDATE Eshterak SET PersonId = ?", otherDonor)); });
    ASSERT_TRUE(before.PardakhtGhabz(payment));
    EXPECT_EQ(rows("SELECT PersonId FROM PersonAcc"), QStringList{"201"});
    ASSERT_TRUE(before.ReturnGhabz());

    inProcesses(1, [](int) { EXPECT_TRUE(TEshterakGhabz(first).EnteghalGhabz(otherAgent)); });
    EXPECT_EQ(stored("Cmnt"), "1405/10/05: انتقال قبض از حسن نوري به رضا امامي");
    const QStringList moved = snapshot();
    EXPECT_EQ(before.PardakhtGhabz(payment), Outcome::Refused);
    EXPECT_EQ(TEshterakGhabz::payAsListed(first, agent, payment), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList(2, "قبض 14030100005020 در این میان به مامور رضا امامي منتقل شده است و"
                                             " پرداخت نشد."));
    EXPECT_EQ(snapshot(), moved);

    EXPECT_TRUE(TEshterakGhabz::payAsListed(first, otherAgent, payment));
    EXPECT_EQ(rows("SELECT MamorId FROM MamorAcc"), QStringList{"2"});
}

TEST_F(SubscriptionReceipt, ACancelledReceiptThatWasIssuedAgainStaysCancelled)
{
    // A monthly subscription's first month, and a yearly one's year, whose code lies above those outside the schedule.
    const Id yearly = addSubscription(503, donor);
    db::update("Eshterak", {{"GhabzTypeId", PeriodType::Yearly}}, equals("EshterakId", yearly));
    const std::tuple<Id, int, Id> periods[]{{502, 1, first}, {yearly, 99, 1403'99'0000503'0}};
    for (const auto& [subscription, period, receipt] : periods) {
        SCOPED_TRACE(period);
        expectOneLiveReceiptPerPeriod(
            receipt,
            [subscription, period] {
                return TEshterakGhabz::InsertGhabz("1403/01/02", period, 1403, subscription, 0, agent);
            },
            calling(&TEshterakGhabz::EbtalGhabz), calling(&TEshterakGhabz::ReturnGhabz));
    }
    EXPECT_EQ(stored("Del, Amount"), "1|0");

    // A receipt outside the schedule is no issue of another.
    for (int issued = 0; issued < 2; ++issued)
        ASSERT_TRUE(TEshterakGhabz::InsertGhabzMoredi("1403/01/02", 1403, 502, 0, agent, 7, "نذر"));
    ASSERT_TRUE(TEshterakGhabz(14039000005020).EbtalGhabz());
    EXPECT_TRUE(TEshterakGhabz(14039000005020).ReturnGhabz());
}
