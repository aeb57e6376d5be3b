#include "sacrifice/SubscriptionDeskTest.h"

using testing::ElementsAre;

class SacrificeOperations : public SubscriptionDeskTest {
protected:
    SacrificeOperations()
    {
        user.open("ZebhEshterakOperationForm");
        user.trigger("AFilter");
    }

    QStringList shown()
    {
        user.trigger("AFilter");
        return GridDriver(user).column("ZebhEshterakId");
    }

    /// Answers what the user is told after the question.
    QStringList batch(const QString& action, const std::vector<Value>& subscriptions)
    {
        GridDriver list(user);
        list->untickAll();
        list.tick(subscriptions);
        return run(action, {true}).mid(1);
    }
};

TEST_F(SacrificeOperations, AnEndingReplacesTheDateOfAnEarlierPause)
{
    const QString ending = "EshterakState, HazfTypeId, MamorHazfId, ReActiveDate";
    const QString paused = subscription(5, ending);
    willEnd("14060101");
    EXPECT_THAT(batch("AHazf", {1, 5}), ElementsAre("اشتراک های انتخابی غیرفعال شدند."));
    EXPECT_EQ(subscription(1, ending), "0|1|1|1406/01/01");
    EXPECT_EQ(subscription(5, ending), paused);

    batch("AActive", {1, 2});
    EXPECT_EQ(db::count("ZebhEshterak", "EshterakState = 1 AND HazfTypeId IS NULL AND MamorHazfId IS NULL"), 4);
    user.tick("HazfCheck");
    user.choose("HazfCombo", "كوچكتر");
    user.type("HazfStartEdit", "14060101");
    EXPECT_THAT(shown(), ElementsAre("5"));
    user.tick("HazfCheck", false);
    shown();

    willEnd();
    batch("AHazf", {1});
    EXPECT_TRUE(db::find("ZebhEshterak", "ZebhEshterakId", 1).isNull("ReActiveDate"));
    change(2, {{"EshterakState", false}, {"ReActiveDate", ""}});
    user.tick("EshterakStateCheck");
    user.choose("EshterakStateCombo", "حذف موقت");
    EXPECT_THAT(shown(), ElementsAre("5"));
}

TEST_F(SacrificeOperations, MovesOnlyToStreetsThatARunBills)
{
    db::execute("UPDATE Street SET MamorTahvilId = NULL WHERE StreetId = 2");
    db::execute("UPDATE Street SET MamorTahvilId = 4 WHERE StreetId = 7"); // which has no collector
    user.onDialog("StreetSelectForm", [&] {
        EXPECT_EQ(
            std::ranges::count(dynamic_cast<ComboField&>(user.field("Combo")).choices(), Value(2), &Choice::value), 0);
        user.choose("Combo", 7);
        user.trigger("aSelect");
    });
    batch("AStreetChange", {1});
    user.tick("TahvilMamorCheck");
    user.choose("TahvilMamorCombo", 4);
    EXPECT_THAT(shown(), ElementsAre("4", "2", "1"));
}

TEST_F(SacrificeOperations, OnlyAPositivePriceIsStored)
{
    for (const auto& [typed, price] : {std::pair("-5", "3500000"), {"0", "3500000"}, {"5000000000", "5000000000"}}) {
        user.onDialog("AInputBoxForm", [&] {
            user.type(typed);
            user.press("Enter");
        });
        batch("AAmountChange", {1});
        EXPECT_EQ(subscription(1, "ZebhPrice"), price);
    }
}

TEST_F(SacrificeOperations, PrintsTheTickedOnes)
{
    for (const char* print : {"APrintList", "APrintListLite"}) {
        GridDriver(user).tick({1, 5});
        user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
        user.trigger(print);
        reports.takeOne().expectTexts({"123,500,000", "حذف"});
    }
}

TEST_F(SacrificeOperations, MessagesTheTickedOnes)
{
    GridDriver(user).tick({1, 2});
    user.onDialog("SMSMessageForm", [&] {
        user.type("Message", "سپاس");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_THAT(rows("SELECT PersonId, ObjectId FROM SMSSend ORDER BY SMSId"), ElementsAre("101|1", "501|2"));
}

TEST_F(SacrificeOperations, TheSearchWaitsForEnter)
{
    user.type("SearchEdit", "3");
    EXPECT_EQ(GridDriver(user)->size(), 5);
    user.press("Enter");
    EXPECT_THAT(GridDriver(user).column("ZebhEshterakId"), ElementsAre("3"));
}
