#include "sacrifice/SubscriptionDeskTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SacrificeEntry = SubscriptionDeskTest;
using SubscriptionFolder = SubscriptionDeskTest;

TEST_F(SacrificeEntry, StoresOnlyWhatIsWhole)
{
    user.open("ZebhEshterakListForm");
    user.onDialog("ZebhEshterakEditForm", [&] {
        user.type("DonorIdEdit", "999999");
        user.type("ZebhNumber", "0");
        EXPECT_THAT(run("aSave"), ElementsAre("اطلاعات وارد شده دارای خطا میباشد"));
        EXPECT_THAT(user.redFields(), UnorderedElementsAre("DonorIdEdit", "StreetId", "ZebhNumber"));

        user.type("DonorIdEdit", "101");
        user.choose("StreetId", 2);
        user.choose("AnimalTypeId", 2);
        user.type("ZebhNumber", "3");
        EXPECT_EQ(user.text("TotalPrice"), "2,850,000,000");
        user.type("InsertDate", "14051301");
        EXPECT_THAT(run("aSave"), ElementsAre("تاریخ وارد شده صحیح نمی باشد"));
        user.type("InsertDate", "14051101");
        EXPECT_THAT(run("aSave"), ElementsAre("شماره اشتراک 6 ثبت شد"));
    });
    user.press("Ctrl+N");
    EXPECT_EQ(subscription(6, "PersonId, EshterakState, InsertDate, ZebhBabatId, ZebhPrice, ZebhNumber, Tell, Mobile"),
              "101|1|1405/11/01|0|950000000|3|02100010213|09001001111");
    EXPECT_THAT(messages(), ElementsAre("ZebhEshterakNew|6"));
    EXPECT_THAT(GridDriver(user).column("ZebhEshterakId"), ElementsAre("6", "4", "3", "2", "1"));
}

TEST_F(SacrificeEntry, OnlyAPausedSubscriptionIsOfferedForReactivation)
{
    change(4, {{"EshterakState", false}, {"ReActiveDate", ""}});
    user.open("ZebhEshterakListForm");
    user.choose("EshterakStateCombo", "غیرفعال");
    user.onDialog("ZebhReActiveListForm", [&] {
        EXPECT_THAT(GridDriver(user).column("ZebhEshterakId"), ElementsAre("5"));
        run("AActive", {true});
        EXPECT_TRUE(GridDriver(user)->isEmpty());
        user.press("Esc");
    });
    user.trigger("aReActiveList");
    EXPECT_EQ(subscription(5, "EshterakState, HazfTypeId"), "1|3");
    EXPECT_THAT(GridDriver(user).column("ZebhEshterakId"), ElementsAre("4"));

    user.type("DonorEdit", "هیچکس");
    user.press("Ctrl+F");
    EXPECT_EQ(user.info(), "هیچ اطلاعاتی یافت نشد");
}

TEST_F(SubscriptionFolder, NothingOfOneSubscriptionStaysForTheNext)
{
    change(2, {{"StreetId", Value()}, {"ZebhPrice", Value()}, {"Tell", ""}});
    user.open("ZebhEshterakFolderForm", Id(1));
    user.press("Right");
    EXPECT_EQ(user.text("DonorIdEdit"), "501");
    for (const char* field : {"StreetId", "ZebhPrice", "TotalPrice", "Tell"})
        EXPECT_EQ(user.text(field), "") << field;

    user.type("DonorIdEdit", "1901");
    EXPECT_EQ(user.text("NumberEdit"), "3");
    user.type("DonorIdEdit", "201");
    EXPECT_EQ(user.text("DonorIdEdit"), "201");
    user.focus("NumberEdit");
    user.press("Right");
    EXPECT_EQ(user.text("NumberEdit") + user.text("Ehdakonandeh"), "");
    for (const char* action : {"aSave", "aSelectContact", "aChangeState"})
        EXPECT_FALSE(user.canTrigger(action)) << action;

    user.press("Esc");
    user.open("ZebhEshterakFolderForm");
    EXPECT_EQ(user.text("NumberEdit"), "1");
}

TEST_F(SubscriptionFolder, SavesAndLogsOnlyWhatChanged)
{
    change(1, {{"Tell", "111"}, {"Mobile", "222"}});
    user.open("ZebhEshterakFolderForm", Id(1));
    change(1, {{"Cmnt", "از همکار"}});
    user.type("ZebhNumber", "6");
    user.onDialog("ContactSelectForm", [&] {
        user.tick("TellChosen");
        user.trigger("aSave");
    });
    user.trigger("aSelectContact");
    user.press("Ctrl+S");
    EXPECT_EQ(subscription(1, "ZebhNumber, Cmnt, Tell, Mobile"), "6|از همکار|02100010213|222");
    user.press("F4");
    EXPECT_THAT(GridDriver(user).column("FieldName"), ElementsAre("تلفن تماس", "تعداد ذبح", "تعداد"));
}

TEST_F(SubscriptionFolder, PausesAndRevivesWithoutALog)
{
    user.open("ZebhEshterakFolderForm", Id(1));
    const qint64 logged = db::count("LogData");
    willEnd("14060101");
    user.trigger("aChangeState");
    EXPECT_EQ(user.text("StateLabel"), "غیر فعال");
    EXPECT_EQ(subscription(1, "HazfDate, HazfTypeId, MamorHazfId, ReActiveDate"), "1405/10/05|1|1|1406/01/01");

    user.trigger("aChangeState");
    EXPECT_EQ(user.text("StateLabel"), "فعال");
    EXPECT_EQ(user.text("HazfDate") + user.text("HazfTypeName") + user.text("MamorHazf") + user.text("ReActiveDate"),
              "");
    EXPECT_EQ(db::count("LogData"), logged);
}

TEST_F(SubscriptionFolder, ListsTheYearButPrintsEveryYear)
{
    change(3, {{"PersonId", 101}});
    db::execute("UPDATE ZebhGhabz SET Year = 1404 WHERE ZebhGhabzId = 101");
    user.open("ZebhEshterakFolderForm", Id(3));
    user.press("F3");
    EXPECT_THAT(GridDriver(user).column("ZebhOrderId"), ElementsAre("201", "801"));
    user.press("F2");
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), "31,500,000");
    user.trigger("aPrintGhabzList");
    reports.takeOne().expectTexts({"لیست قبوض ذبح مشترک", "151,500,000", TodaySolarDate});
}

TEST_F(SubscriptionFolder, SaysWhenAColleagueHasEndedItMeanwhile)
{
    user.open("ZebhEshterakFolderForm", Id(1));
    change(1, {{"EshterakState", false}, {"ReActiveDate", "1407/01/01"}});
    willEnd();
    EXPECT_THAT(run("aChangeState"), ElementsAre("این اشتراک قبلا حذف شده است"));
    EXPECT_EQ(user.text("ReActiveDate"), "1407/01/01");
}

TEST_F(SubscriptionFolder, KeepsATermThatIsNoLongerOffered)
{
    const QString columns = "GhabzTypeId, AnimalTypeId, StreetId";
    const QString before = subscription(1, columns);
    db::execute("UPDATE Street SET Active = 0 WHERE StreetId = 1");
    db::execute("UPDATE AnimalType SET AnimalTypeActive = 0");
    db::execute("UPDATE GhabzType SET [Show] = 0");
    user.open("ZebhEshterakFolderForm", Id(1));
    user.type("Cmnt", "عصر");
    EXPECT_THAT(run("aSave"), ElementsAre());
    EXPECT_EQ(subscription(1, columns + ", Cmnt"), before + "|عصر");
}

TEST_F(SubscriptionFolder, DownGoesToTheTelephoneOnlyOnItsTab)
{
    user.open("ZebhEshterakFolderForm", Id(1));
    for (const QString tab : {"F1", "F2"}) {
        user.press(tab);
        user.focus("NumberEdit");
        user.press("Down");
        EXPECT_EQ(user.focused() == "Tell", tab == "F1");
    }
}
