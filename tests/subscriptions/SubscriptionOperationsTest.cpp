#include "demo/Demo.h"
#include "receipts/records/PeriodValues.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

class SubscriptionOperations : public UiTest {
protected:
    SubscriptionOperations()
    {
        demo::fill();
        user.open("EshterakOperationForm");
        user.trigger("AFilter");
    }

    QStringList shown()
    {
        user.trigger("AFilter");
        return GridDriver(user).column("EshterakId");
    }

    void pick(const QString& dialog, Id key)
    {
        user.onDialog(dialog, [=, this] {
            user.choose("Combo", key);
            user.trigger("aSelect");
        });
    }

    /// Runs a batch over those subscriptions, and answers what the user is told after its question.
    QStringList run(const QString& action, const std::vector<Value>& subscriptions)
    {
        GridDriver list(user);
        list->untickAll();
        list.tick(subscriptions);
        prompts.answer(true);
        user.trigger(action);
        return prompts.take().mid(1);
    }
};

TEST_F(SubscriptionOperations, AnEmptyReactivationDateIsNone)
{
    user.tick("EshterakStateCheck");
    db::update("Eshterak", {{"ReActiveDate", ""}}, "EshterakId = 15"); // ended after the box was ticked
    user.choose("EshterakStateCombo", "حذف موقت");
    EXPECT_EQ(shown(), QStringList{"16"});
    user.choose("EshterakStateCombo", "حذف کامل");
    EXPECT_EQ(shown(), QStringList{"15"});

    user.tick("EshterakStateCheck", false);
    user.tick("ReActiveCheck");
    user.choose("ReActiveCombo", "كوچكتر");
    user.type("ReActiveStartEdit", "14060101");
    EXPECT_EQ(shown(), QStringList{"16"});
}

TEST_F(SubscriptionOperations, TheSearchNeedsTheWholeNumber)
{
    user.type("SearchEdit", "1");
    EXPECT_EQ(GridDriver(user).column("EshterakId"), QStringList{"1"});
    user.type("SearchEdit", "1x");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
}

TEST_F(SubscriptionOperations, EveryViewAddsUpTheSameSubscriptions)
{
    db::update("Eshterak", {{"StreetId", 7}}, "EshterakId = 2"); // which has no collector
    user.tick("EshterakStateCheck");
    user.trigger("AFilter");
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), "52,700,000");
    for (const auto& [tab, column] : {std::pair(1, "SumAmount"), {2, "A_SumAmount"}, {3, "SumAmount"}}) {
        user.turnTo(tab, "ResultTabs");
        EXPECT_EQ(GridDriver(user)->footerText(column), "52,700,000") << tab;
    }
    EXPECT_EQ(GridDriver(user).lines().first(),
              "|ماهانه|1|1,000,000|1,000,000|1,000,000|1,000,000|12,000,000|1,000,000");

    user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
    user.trigger("aPrintMamor");
    reports.takeOne().expectTexts({"خلاصه وضعیت مشترکین", "52,700,000", "306,400,000"});
}

TEST_F(SubscriptionOperations, TheComparisonListsTheTypesOfBothSets)
{
    user.turnTo(2, "ResultTabs");
    user.tick("EshterakStateCheck2");
    user.choose("EshterakStateCombo2", "حذف");
    user.trigger("AFilter");
    EXPECT_EQ(GridDriver(user).lines(),
              QStringList{"ماهانه|2|11|9|450.00|2,000,000|20,700,000|18,700,000|935.00|1,000,000|1,881,818|"
                          "20,700,000|2,000,000|248,400,000|24,000,000"});

    db::update("Eshterak", {{"Amount", 0}}, "Hazf = 1");
    user.trigger("AFilter");
    EXPECT_EQ(GridDriver(user).column("DarsadChangeSumAmount"), QStringList{""});
}

TEST_F(SubscriptionOperations, ATypeChangeKeepsTheAmountThatIsStoredNow)
{
    db::update("Eshterak", {{"Amount", 6'000'000}}, "EshterakId = 1");
    pick("MamorSelectForm", 2);
    pick("EshterakTypeSelectForm", 2);
    EXPECT_EQ(run("AEshterakTypeChange", {1, 2}), QStringList{"نوع اشتراک های انتخابی تغییر کرد."});
    EXPECT_EQ(rows("SELECT GhabzTypeId, Amount FROM Eshterak WHERE EshterakId <= 2 ORDER BY EshterakId"),
              QStringList({"2|6000000", "2|1000000"}));
}

TEST_F(SubscriptionOperations, OnlyAPositiveWholeAmountIsStored)
{
    const struct {
        QString typed, told, stored;
    } cases[] = {
        {"-5", "مبلغ وارد شده معتبر نیست", "3|9000000"},
        {"1.5", "مبلغ وارد شده معتبر نیست", "3|9000000"},
        {"0", "", "3|9000000"},
        {"5,000,000,000", "مبلغ اشتراک ها انتخابی تغییر کرد.", "3|5000000000"},
    };
    for (const auto& each : cases) {
        pick("MamorSelectForm", 2);
        user.onDialog("AInputBoxForm", [&] {
            user.type(each.typed);
            user.press("Enter");
        });
        EXPECT_EQ(run("AAmountChange", {4}).join(""), each.told);
        EXPECT_EQ(rows("SELECT GhabzTypeId, Amount FROM Eshterak WHERE EshterakId = 4"), QStringList{each.stored});
    }
}

TEST_F(SubscriptionOperations, EndingIsForGoodAndSkipsTheEnded)
{
    user.onDialog("DalilHazfForm", [&] {
        user.choose("MamorHazfId", 5);
        user.tick("ReActiveCheck");
        user.type("ReActiveDate", "14060101");
        user.trigger("Save");
    });
    EXPECT_EQ(run("AHazf", {1, 16}), QStringList{"اشتراک های انتخابی غیرفعال شدند."});
    EXPECT_EQ(
        rows("SELECT Hazf, MamorHazfId, ReActiveDate FROM Eshterak WHERE EshterakId IN (1, 16) ORDER BY EshterakId"),
        QStringList({"1|5|", "1|1|1405/10/15"}));

    EXPECT_EQ(run("AActive", {1, 2}), QStringList{"اشتراک های انتخابی فعال شدند."}); // 2 was active already
    EXPECT_EQ(rows("SELECT EshterakId FROM Eshterak WHERE Hazf = 1 ORDER BY 1"), QStringList({"15", "16"}));
}

TEST_F(SubscriptionOperations, AnEnvelopeShowsWhatABatchAndTheFolderHaveChanged)
{
    pick("StreetSelectForm", 2);
    EXPECT_EQ(run("AStreetChange", {1}), QStringList{"خیابان اشتراک های انتخابی تغییر کرد."});
    GridDriver(user).tick({1});
    user.onDialog("EshterakForm", [&] {
        user.type("EhdaKonandeh", "خانواده نوروز");
        user.press("Ctrl+S; Esc");
    });
    user.trigger("AShow");
    user.trigger("ANamehPrint");
    reports.takeOne().expectTexts({"خانواده نوروز", db::find("Street", "StreetId", 2).text("StreetName")});
}

TEST_F(SubscriptionOperations, TheDonorJoinsAGroupWithItsAncestors)
{
    pick("GroupSelectForm", 2);
    run("aGroupInsert", {3});
    EXPECT_EQ(rows("SELECT GroupId FROM PersonGroup WHERE PersonId = 301 ORDER BY 1"), QStringList({"1", "2"}));
}

TEST(PeriodValues, AHalfRialGoesToTheEvenNeighbour)
{
    EXPECT_EQ(monthlyValue(5, 1'000'005), Value(166'668));
    EXPECT_EQ(monthlyValue(5, 999'999), Value(166'666));
    EXPECT_EQ(monthlyValue(7, 1'200), Value(100));
    EXPECT_EQ(yearlyValue(4, 1'000), Value(3'000));
    EXPECT_EQ(monthlyValue(0, 1'000), Value());
}
