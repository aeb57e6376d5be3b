#include "boxes/records/BoxReceipts.h"
#include "db/Connection.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"

class BoxReceipt : public ReceiptTest {
protected:
    static constexpr Id box = 12511, singleUseBox = 112;
    static constexpr Id first = 140307000125110; // of that box, for the seventh month of 1403
    static constexpr Rials counted = 3'000'000'000;

    BoxReceipt() { placeBox(box, donor); }

    static Outcome issue(Id ofBox = box, Id emptier = agent)
    {
        return TGholakGhabz::CreateGhabz("1403/07/01", 7, 1403, ofBox, donor, 0, emptier);
    }
    static Id firstOf(Id otherBox) { return first + (otherBox - box) * 10; }
    static QString stored(const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM GholakGhabz ORDER BY GholakGhabzId")).join('\n');
    }
    static QStringList placements()
    {
        return rows("SELECT GholakStateId, Hazf, HazfDate FROM Gholak JOIN GholakPerson USING (GholakId)"
                    " ORDER BY GholakPersonId");
    }

    const ReceiptLine line{
        .table = TGholakGhabz::table,
        .line = AccType::Gholak,
        .paidState = GholakGhabzState::Counted,
        .issue =
            [] {
                const Id next = db::queryValue("SELECT MAX(GholakId) FROM Gholak").number() + 100;
                placeBox(next, donor);
                EXPECT_TRUE(issue(next));
                return firstOf(next);
            },
        .pay = calling(&TGholakGhabz::Shomaresh, counted, "1404/01/15", "سالم"),
        .paidRows = {"donor|101|3000000000|1404/01/15|1404|تخلیه قلک|سالم",
                     "agent|1|3000000000|1404/01/15|1404|تخلیه قلک|سالم"},
    };
};

TEST_F(BoxReceipt, EveryStateAgainstEveryOperation)
{
    const auto empty = calling(&TGholakGhabz::Takhlieh);
    const auto postpone = calling(&TGholakGhabz::TakhliehInFuture);
    const auto annul = calling(&TGholakGhabz::Ebtal);
    const auto decline = calling(&TGholakGhabz::Cancel);
    const auto print = [](Id receipt) -> Outcome {
        const auto counted = boxReceipts::countPrints(boxReceipts::isReceipt(receipt));
        return counted ? Outcome(!counted->isEmpty()) : Outcome(Outcome::Failed);
    };
    expectStateTable(line,
                     {{"count", line.pay},
                      {"empty", empty},
                      {"postpone", postpone},
                      {"void", annul},
                      {"decline", decline},
                      {"return", calling(&TGholakGhabz::Return)},
                      {"transfer", calling(&TGholakGhabz::Enteghal, otherAgent)},
                      {"move", calling(&TGholakGhabz::ChangeStreet, otherStreet)},
                      {"print", print}},
                     {{1, {}, "7 3 4 5 6 1 1 1 2"},
                      {2, print, "7 3 4 5 6 2 2 2 2"},
                      {3, empty, "7 - - - - 2 - 3 3"},
                      {4, postpone, "7 3 - 5 6 2 - 4 -"},
                      {5, annul, "- - - - - 2 - 5 -"},
                      {6, decline, "- - - - - 2 6 6 -"},
                      {7, line.pay, "7 - - - - 2 - 7 7"}});
    EXPECT_THAT(prompts.take(), testing::IsEmpty());
}

// However many receipts a print counts: the change of them all, and the rows of the paper.
TEST_F(BoxReceipt, APrintCountsItsReceiptsInOneStatement)
{
    Id last = 0;
    for (int receipt = 0; receipt < 3; ++receipt)
        last = line.issue();
    ASSERT_TRUE(TGholakGhabz(last).Takhlieh());
    const auto statements = std::make_shared<int>(0);
    db::connection().beforeStatement = [statements](const Sql&) { ++*statements; };
    const auto stopCounting = qScopeGuard([] { db::connection().beforeStatement = nullptr; });

    const auto paper = boxReceipts::countPrints(Sql("GholakGhabz.Year = 1403"));
    EXPECT_EQ(*statements, 2);
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->size(), 3);
    EXPECT_EQ(stored("GholakGhabzStateId, PrintNo, PrintDate"), "2|1|1405/10/05\n2|1|1405/10/05\n3|1|1405/10/05");
}

TEST_F(BoxReceipt, CountingAndReturningAreAllOrNothing)
{
    placeBox(singleUseBox, donor);
    expectAllOrNothing([] { return issue(singleUseBox); });
    const TGholakGhabz issued(firstOf(singleUseBox));
    expectAllOrNothing([&] { return issued.Shomaresh(5, "1404/01/10", ""); });
    EXPECT_EQ(placements(), QStringList({"1|0|NULL", "2|1|1405/10/05"}));

    const TGholakGhabz receipt(issued.fGhabzId);
    expectAllOrNothing([&] { return receipt.Shomaresh(counted, "1404/01/15", "سالم"); });
    EXPECT_EQ(ledgerRows(line.line, receipt.fGhabzId), line.paidRows);
    EXPECT_EQ(stored("TakhliehDate, ShomareshDate"), "1404/01/10|1404/01/15");

    expectAllOrNothing([&] { return receipt.Return(); });
    EXPECT_THAT(ledgerRows(line.line, receipt.fGhabzId), testing::IsEmpty());
    EXPECT_EQ(stored("Amount, TakhliehDate, ShomareshDate"), "NULL|NULL|1404/01/15");
}

TEST_F(BoxReceipt, EightProcessesCountEachOnce)
{
    expectEachPaidOnce(line);
}

TEST_F(BoxReceipt, AKilledBatchLeavesTheLedgersWhole)
{
    expectKillsLeaveLedgersWhole(line);
}

TEST_F(BoxReceipt, ACountIsCorrectedOnlyKnowingly)
{
    ASSERT_TRUE(issue());
    ASSERT_TRUE(TGholakGhabz(first).Takhlieh());
    const TGholakGhabz onAnotherDesk(first);
    EXPECT_EQ(onAnotherDesk.Shomaresh(5, "15", ""), Outcome::Refused);
    EXPECT_EQ(prompts.take().size(), 1);

    ASSERT_TRUE(line.pay(first));
    EXPECT_EQ(db::count("SMSSend", equals("ObjectId", first)), 1);
    EXPECT_EQ(onAnotherDesk.Shomaresh(5, "1404/01/16", ""), Outcome::Refused);

    EXPECT_TRUE(TGholakGhabz(first).Shomaresh(counted, "1404/01/17", "دوباره"));
    EXPECT_EQ(stored("TakhliehDate, ShomareshDate, Cmnt"), "1405/10/05|1404/01/17|دوباره");
    EXPECT_EQ(ledgerRows(line.line, first), line.paidRows);
}

TEST_F(BoxReceipt, APeriodHasOneLiveReceipt)
{
    ASSERT_TRUE(issue());
    EXPECT_EQ(issue(999), Outcome::Refused);
    EXPECT_EQ(issue(), Outcome::Refused);
    EXPECT_FALSE(issue(box, otherAgent));
    db::execute("UPDATE GholakPerson SET StreetId = 2");
    EXPECT_FALSE(issue(box, otherAgent));
    const QString made = "قبض قلک 12511 قبلا ساخته شده است.";
    EXPECT_EQ(prompts.take(), QStringList({made, made + "\nمشترک این قبض تغییر مامور تخلیه داشته است.",
                                           made + "\nمشترک این قبض تغییر خیابان داشته است."}));

    ASSERT_TRUE(TGholakGhabz(first).Ebtal());
    EXPECT_TRUE(issue());
    EXPECT_EQ(stored("GholakGhabzId, Radif, Del, Amount, StreetId, Babat"),
              "140307000125110|1|1|0|1|مهر 1403\n140307000125111|2|0|NULL|2|مهر 1403");
}

TEST_F(BoxReceipt, APlacementWithoutAScheduleIsReported)
{
    db::execute("UPDATE GholakPerson SET GholakTakhliehTypeId = NULL");
    EXPECT_FALSE(issue());
    EXPECT_TRUE(prompts.take().value(0).startsWith("اشکال در ساخت قبض قلک 12511\n"));
}

TEST_F(BoxReceipt, AOneOffReceiptIsBornCounted)
{
    placeBox(singleUseBox, donor);
    const auto oneOff = [] {
        return TGholakGhabz::CreateGhabzMoredi("1403/02/03", 1403, singleUseBox, donor, 0, 0, 9, "نذر");
    };
    expectAllOrNothing(oneOff);

    EXPECT_EQ(stored("GholakGhabzId, GholakGhabzStateId, GholakTakhliehTypeId, Amount, ShomareshDate"),
              "140390000001120|7|7|9|1403/02/03");
    EXPECT_EQ(ledgerRows(line.line, 140390000001120),
              QStringList({"donor|101|9|1403/02/03|1403|نذر|NULL", "agent|0|9|1403/02/03|1403|نذر|NULL"}));
    EXPECT_EQ(placements().last(), "2|1|1405/10/05");
    EXPECT_EQ(oneOff(), Outcome::Refused);
}

TEST_F(BoxReceipt, AVoidedReceiptThatWasIssuedAgainStaysVoided)
{
    expectOneLiveReceiptPerPeriod(
        first, [] { return issue(); }, calling(&TGholakGhabz::Ebtal), calling(&TGholakGhabz::Return));
}
