#include "db/Connection.h"
#include "demo/Demo.h"
#include "donors/records/Names.h"
#include "receipts/records/DeliveryLine.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"
#include "support/ui/UiTest.h"

namespace {

using testing::ElementsAre;

constexpr Id newcomer = 50;

/// In each line the newcomer holds receipt 101, in collection for 3,000,000,000, and the draft 201.
class Deliverer : public UiTest {
protected:
    Deliverer()
    {
        demo::fill();
        db::insert("Mamor", {{"MamorId", newcomer}, {"MamorName", "یونس"}, {"MamorFamily", "نو"}, {"MOrderCash", 1}});
        for (const DeliveryLine* line : {&oneOffLine(), &orderLine(), &sacrificeLine()}) {
            db::update(line->table.name,
                       {{"MamorId", newcomer}, {"Amount", 3'000'000'000}, {"AmountCreate", 0}, {"PrintNo", 0}},
                       Sql(line->keyColumn() + " IN (101, 201)"));
        }
    }

    void openPage(const QString& form)
    {
        user.open(form);
        user.choose("MamorCombo", newcomer);
    }
    QStringList totals() const
    {
        return {user.text("TotalVosoolEdit"), user.text("TotalVarizEdit"), user.text("EkhtelafEdit")};
    }
};

TEST_F(Deliverer, CollectsDepositsAndBalancesInEachLine)
{
    const std::pair<QString, QStringList> pages[] = {{"CashMamorAccForm", {"3,000,000,000", "2,999,999,999", "-1"}},
                                                     {"POrderMamorAccForm", {"3000000000", "2999999999", "-1"}},
                                                     {"ZOrderMamorAccForm", {"3,000,000,000", "2,999,999,999", "-1"}}};
    for (const auto& [form, expected] : pages) {
        SCOPED_TRACE(form.toStdString());
        openPage(form);
        user.trigger("aPrintGhabz");
        EXPECT_EQ(reports.takeOne().way, ReportTray::Previewed);
        willPay(user, 2);
        user.trigger("aPayGhabz");

        user.press("F3");
        EXPECT_THAT(GridDriver(user).column("ID"), ElementsAre("101"));
        user.press("F4");
        user.turnTo(1, "MoneyTabs");
        user.onDialog("VarizEditForm", [this] {
            user.type("Amount", "2999999999");
            user.press("Ctrl+S");
        });
        user.trigger("aVarizNew");
        EXPECT_EQ(totals(), expected);
        user.trigger("aVarizDelete");
        EXPECT_EQ(user.text("TotalVarizEdit"), "0");
    }
    EXPECT_THAT(prompts.take(), ElementsAre("وضعیت قبض به وصول شده تغییر کرد"));
}

TEST_F(Deliverer, PayAllTakesWhatIsListedAndInCollection)
{
    openPage("CashMamorAccForm");
    user.onDialog("PardakhtGhabzForm", [this] { user.press("Esc"); });
    user.trigger("aPaySelectedGhabzes");
    EXPECT_THAT(prompts.take(), ElementsAre("نحوه پرداخت انتخاب نشده است", "0 عدد قبض وصول شد."));

    user.type("GhabzSearchEdit", "x" + db::find("Cash", "CashId", 201).text("CashNo"));
    willPay(user, 2);
    user.trigger("aPaySelectedGhabzes");
    EXPECT_THAT(prompts.take(), ElementsAre("0 عدد قبض وصول شد.\nتعداد قبوض غیر قابل وصول :1"));

    user.type("GhabzSearchEdit", "");
    willPay(user, 2);
    user.trigger("aPaySelectedGhabzes");
    EXPECT_THAT(prompts.take(), ElementsAre("1 عدد قبض وصول شد.\nتعداد قبوض غیر قابل وصول :1"));

    user.turnTo(1, "ReceiptTabs");
    EXPECT_THAT(GridDriver(user).column("SUM_AmountCreate"), ElementsAre("3,000,000,000", "3,000,000,000"));
    user.choose("MamorCombo", demo::sampleAgent);
    EXPECT_FALSE(GridDriver(user).column("SUM_AmountCreate").contains("3,000,000,000"));
}

TEST_F(Deliverer, PayAllLeavesWhatHasChangedSinceItWasListed)
{
    openPage("CashMamorAccForm");
    db::update("Cash", {{"MamorId", demo::sampleAgent}}, "CashId = 101");
    db::update("Cash", {{"CashStateId", DeliveryState::InCollection}}, "CashId = 201");
    willPay(user, 2);
    user.trigger("aPaySelectedGhabzes");
    EXPECT_THAT(prompts.take(), ElementsAre("0 عدد قبض وصول شد.\nتعداد قبوض غیر قابل وصول :2"));
    EXPECT_THAT(GridDriver(user).column("CashId"), ElementsAre("201"));
}

TEST_F(Deliverer, AReceiptThatHasGoneToAnotherAgentSinceItWasListedIsNotPaid)
{
    const std::pair<QString, const DeliveryLine&> pages[] = {{"CashMamorAccForm", oneOffLine()},
                                                             {"POrderMamorAccForm", orderLine()},
                                                             {"ZOrderMamorAccForm", sacrificeLine()}};
    for (const auto& [form, line] : pages) {
        SCOPED_TRACE(form.toStdString());
        openPage(form);
        db::update(line.table.name, {{"MamorId", demo::sampleAgent}}, Sql(line.keyColumn() + " = 101"));
        user.trigger("aPayGhabz");
        EXPECT_THAT(prompts.take(), ElementsAre("قبض 101 در این میان به مامور " + names::agent(demo::sampleAgent) +
                                                " منتقل شده است و پرداخت نشد."));
        EXPECT_FALSE(db::exists("MamorAcc", Sql("ID = 101 AND AccTypeId = ?", line.accType)));
    }
}

TEST_F(Deliverer, PayAllCanBeStoppedWhenEveryPaymentFails)
{
    for (Id key = 9001; key < 9030; ++key) {
        db::insert("Cash", {{"CashId", key},
                            {"PersonId", 101},
                            {"Year", 1405},
                            {"MamorId", newcomer},
                            {"CashStateId", DeliveryState::InCollection}});
    }
    openPage("CashMamorAccForm");
    expectDatabaseErrors();
    db::connection().run("ALTER TABLE MamorAcc RENAME TO Mislaid");
    willPay(user, 2);
    prompts.answer(false);
    user.trigger("aPaySelectedGhabzes");
    EXPECT_EQ(prompts.take().size(), 20 + 2); // the failures, the question and the summary
    EXPECT_EQ(db::count("Cash", Sql("MamorId = ? AND CashStateId = ?", newcomer, DeliveryState::Paid)), 0);
}

TEST_F(Deliverer, TheLedgerIsSearchedByKeyAndKeepsARowWithoutItsReceiptExceptForOrders)
{
    const std::tuple<QString, AccType, int> pages[] = {{"CashMamorAccForm", AccType::Cash, 1},
                                                       {"POrderMamorAccForm", AccType::Order, 0},
                                                       {"ZOrderMamorAccForm", AccType::Zebh, 1}};
    for (const auto& [form, line, orphans] : pages) {
        SCOPED_TRACE(form.toStdString());
        db::insertAtBranch("MamorAcc", "MamorAccId",
                           {{"MamorId", demo::sampleAgent}, {"AccTypeId", line}, {"Year", 1405}, {"ID", 777}});
        user.open(form);
        user.choose("MamorCombo", demo::sampleAgent);
        user.press("F3");
        user.type("MamorAccSearchEdit", "۷۷۷");
        EXPECT_EQ(GridDriver(user)->size(), orphans);
    }
}

TEST_F(Deliverer, AnOrderReceiptIsTransferredOnlyOncePrinted)
{
    openPage("POrderMamorAccForm");
    user.trigger("aEnteghal");
    EXPECT_THAT(prompts.take(), ElementsAre("فقط قبوضی که چاپ شده اند قابل انتقال به مامور دیگر هستند"));

    user.trigger("aPrintGhabz");
    user.onDialog("OrderMamorSelectForm", [this] {
        user.choose("Combo", demo::sampleAgent);
        user.trigger("aSelect");
    });
    user.trigger("aEnteghal");
    EXPECT_THAT(GridDriver(user).column("OrderGhabzId"), ElementsAre("201"));

    user.trigger("aEbtalGhabz");
    prompts.take();
    user.trigger("aEbtalGhabz");
    EXPECT_THAT(prompts.take(), ElementsAre("این قبض قبلا ابطال شده است"));
    user.choose("GhabzStateCombo", 1);
    EXPECT_FALSE(user.canTrigger("aPayGhabz"));
}

TEST_F(Deliverer, TheTotalsFollowASearchButNotTheShowButton)
{
    user.open("CashMamorAccForm");
    user.choose("MamorCombo", demo::sampleAgent);
    user.press("F4");
    GridDriver days(user);
    EXPECT_EQ(user.text("TotalVosoolEdit"), "170,000,000");

    user.type("VosoolDateStartEdit", "1405/10/05");
    user.trigger("aRefreshVosool");
    EXPECT_THAT(days.column("SumAmount"), ElementsAre("50,000,000"));
    EXPECT_EQ(user.text("TotalVosoolEdit"), "170,000,000");
    user.type("VosoolSearchEdit", "1405");
    EXPECT_EQ(user.text("TotalVosoolEdit"), "50,000,000");

    user.type("VosoolDateEndEdit", "1405/01/01");
    user.trigger("aRefreshVosool");
    EXPECT_THAT(prompts.take(), ElementsAre("تاریخ پایان نمیتواند از تاریخ شروع کمتر باشد"));
    EXPECT_EQ(days->size(), 2);
}

} // namespace
