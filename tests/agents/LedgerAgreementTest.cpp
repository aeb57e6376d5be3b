#include "core/Text.h"
#include "core/VRVar.h"
#include "demo/Demo.h"
#include "receipts/records/DeliveryLine.h"
#include "receipts/records/DeliveryReceipt.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"
#include "support/ui/UiTest.h"

namespace {

using testing::Each;

/// What an agent's page says he has collected in the year: the ledger's detail and its summary, the collections by
/// day, and the box under them. They must agree with each other and with the ledger itself.
class LedgerAgreement : public UiTest {
protected:
    struct Figures {
        QString summary;
        QString summed;
        QString daySum;
        QString collected;
    };
    const Figures routeFigures{"LedgerTotals", "SumAmount", "AmountStr", "SumVosoolEdit"};
    const Figures deliveryFigures{"LedgerTotal", "SUM_Amount", "SumAmount", "TotalVosoolEdit"};

    std::vector<Rials> collectedEverywhere(const Figures& figures)
    {
        user.press("F3");
        user.turnTo(0, "LedgerTabs");
        const Rials detail = GridDriver(user, "Ledger")->shownRows().sum("Amount");
        user.turnTo(1, "LedgerTabs");
        const Rials summary = GridDriver(user, figures.summary)->shownRows().sum(figures.summed);
        user.press("F4");
        user.turnTo(0, "MoneyTabs");
        const Rials days = GridDriver(user, "Collections")->shownRows().sum(figures.daySum);
        return {detail, summary, days, parseNumber(user.text(figures.collected)).value_or(-1)};
    }
};

/// Agent 1 works every line. The rows of other lines, other agents and other years lie among his own, and each
/// deposit is twice the collection beside it.
TEST_F(LedgerAgreement, EachPageCountsOnlyItsOwnLineAgentAndYear)
{
    db::execute("INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz, MGholak, MOrderCash)"
                " VALUES (1, 'رضا', 'احمدي', 1, 1, 1), (2, 'جواد', 'بهرامي', 1, 1, 1)");
    const std::tuple<AccType, Id, int, Rials> rows[] = {{AccType::Eshterak, 1, 1405, 1},
                                                        {AccType::Gholak, 1, 1405, 20},
                                                        {AccType::Cash, 1, 1405, 300},
                                                        {AccType::Eshterak, 2, 1405, 4000},
                                                        {AccType::Eshterak, 1, 1404, 50000}};
    for (const auto& [line, agent, year, amount] : rows) {
        const db::Columns columns{
            {"AccTypeId", line}, {"MamorId", agent}, {"Year", year}, {"Date", QString::number(year) + "/12/29"}};
        db::insertAtBranch("MamorAcc", "MamorAccId", columns + db::Columns{{"Amount", amount}});
        db::insertAtBranch("Variz", "VarizId", columns + db::Columns{{"Amount", 2 * amount}});
    }
    const std::tuple<QString, QString, QString, QStringList> pages[] = {
        {"MamorAccForm", "SumVosoolEdit", "SumVarizEdit", {"1", "2"}},
        {"GholakMamorAccForm", "SumVosoolEdit", "SumVarizEdit", {"20", "40"}},
        {"CashMamorAccForm", "TotalVosoolEdit", "TotalVarizEdit", {"300", "600"}}};
    for (const auto& [form, collected, deposited, expected] : pages) {
        SCOPED_TRACE(form.toStdString());
        user.open(form);
        user.choose("MamorCombo", 1);
        user.press("F4");
        const QString days =
            GridDriver(user, "Collections")->footerText(form == "CashMamorAccForm" ? "SumAmount" : "AmountStr");
        EXPECT_EQ(QStringList({days, user.text(collected), user.text(deposited)}),
                  QStringList({expected[0], expected[0], expected[1]}));
    }
}

/// The first collector has street 1.
class CollectorLedger : public LedgerAgreement {
protected:
    CollectorLedger()
    {
        db::execute("INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz)"
                    " VALUES (1, 'رضا', 'احمدي', 1), (2, 'جواد', 'بهرامي', 1)");
        db::execute("INSERT INTO Street (StreetId, StreetName, MamorVosoolId, Difficulty) VALUES (1, 'سعدي', 1, 1)");
        user.open("MamorAccForm");
        user.choose("MamorCombo", 1);
    }

    static Id issue(Id key, Rials amount, int year = 1405)
    {
        db::insert("Person", {{"PersonId", key * 100 + 1}, {"Name", "علي"}, {"Family", "اميني"}});
        db::insert("Eshterak", {{"EshterakId", key},
                                {"PersonId", key * 100 + 1},
                                {"StreetId", 1},
                                {"GhabzTypeId", 1},
                                {"Amount", amount},
                                {"SabtDate", "1402/01/01"}});
        EXPECT_TRUE(TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, year, key, 0, 1));
        return year * 1'00'0000000'0LL + 10 * 1'0000000'0LL + key * 10;
    }
};

TEST_F(CollectorLedger, EveryTotalFollowsPaymentsUndoneAndCancelled)
{
    const Id first = issue(1, 3'000'000'001);
    issue(2, 2000);
    user.press("F2");
    prompts.answer(true);
    willPay(user, 1);
    user.press("Ctrl+4");
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(3'000'002'001));

    user.press("F2");
    GridDriver(user, "Receipts").select(first);
    user.press("Ctrl+9");
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(2000));
    user.press("F2");
    GridDriver(user, "Receipts").select(first);
    user.press("Ctrl+6");
    willPay(user, 1);
    user.press("Ctrl+3");
    EXPECT_EQ(prompts.take().last(), "فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند");
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(2000));
    EXPECT_EQ(db::count("MamorAcc"), 1);
}

TEST_F(CollectorLedger, AReceiptOfLastYearCountsInItsOwnYearEverywhere)
{
    issue(1, 700, 1404);
    TEshterakGhabz(1404'10'0000000'0LL + 10).PardakhtGhabz({.PardakhtTypeId = 1, .PardakhtDate = TodaySolarDate});
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(0));
    user.field("YearEdit").changeTo(1404);
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(700));
}

TEST_F(LedgerAgreement, TheEmptiersFiguresFollowACountAndItsReturn)
{
    demo::fill();
    user.open("GholakMamorAccForm");
    user.choose("MamorCombo", demo::sampleAgent);
    const Rials before = collectedEverywhere(routeFigures).back();
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(before));
    EXPECT_GT(before, 0);

    user.press("F2");
    GridDriver(user, "Receipts").select(demo::sampleBoxReceipt());
    user.onDialog("ShomareshEditForm", [this] {
        user.type("EskenasEdit", "3000000123");
        user.trigger("aSave");
    });
    user.trigger("aShomaresh");
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(before + 3'000'000'123));

    user.press("F2");
    user.trigger("AUndo");
    EXPECT_THAT(collectedEverywhere(routeFigures), Each(before));
}

TEST_F(LedgerAgreement, TheDeliverersFiguresFollowAPaymentAndItsUndoing)
{
    demo::fill();
    const std::pair<QString, const DeliveryLine*> pages[] = {{"CashMamorAccForm", &oneOffLine()},
                                                             {"POrderMamorAccForm", &orderLine()},
                                                             {"ZOrderMamorAccForm", &sacrificeLine()}};
    for (const auto& [form, line] : pages) {
        SCOPED_TRACE(form.toStdString());
        user.open(form);
        user.choose("MamorCombo", demo::sampleAgent);
        const Rials before = collectedEverywhere(deliveryFigures).back();
        EXPECT_THAT(collectedEverywhere(deliveryFigures), Each(before));
        EXPECT_GT(before, 0);

        user.press("F2");
        GridDriver(user, "Receipts").select(101);
        willPay(user, 2);
        user.trigger("aPayGhabz");
        prompts.take();
        const Rials amount = DeliveryReceipt(*line, 101).stored().number("Amount");
        EXPECT_THAT(collectedEverywhere(deliveryFigures), Each(before + amount));

        ASSERT_TRUE(DeliveryReceipt(*line, 101).ReturnGhabz());
        user.field("YearEdit").changeTo(1404);
        user.field("YearEdit").changeTo(1405);
        EXPECT_THAT(collectedEverywhere(deliveryFigures), Each(before));
    }
}

} // namespace
