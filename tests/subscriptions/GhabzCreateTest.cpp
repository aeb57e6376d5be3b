#include "core/Files.h"
#include "core/Paths.h"
#include "db/Connection.h"
#include "subscriptions/ReceiptOffice.h"

using testing::ElementsAre;
using testing::IsEmpty;

using GhabzCreate = ReceiptOffice;

namespace {

const Sql printCounts = "SELECT EshterakGhabzStateId, PrintNo FROM EshterakGhabz ORDER BY Radif";

} // namespace

TEST_F(GhabzCreate, ARunKeepsToItsTypeAndStreetAndMakesNothingTwice)
{
    subscribe(1, 1, 1000);
    subscribe(2, 2, 1000);
    subscribe(3, 1, 1000, 3);
    user.open("GhabzCreateForm");
    filterBy("Street", 1);
    run("ACreate", {true});
    EXPECT_THAT(GridDriver(user).column("EshterakId"), ElementsAre("1"));

    user.tick("StreetCheck", false);
    EXPECT_THAT(run("ACreate", {false}),
                ElementsAre("تعداد 1 قبض قبلا ساخته شده اند \nآیا از ادامه عملیات اطمینان دارید؟"));
    // The question counts only what the run will make.
    EXPECT_TRUE(run("ACreate", {true, true}).value(1).startsWith("تعداد 1 قبض باید ساخته شود"));
    EXPECT_THAT(GridDriver(user).column("EshterakId"), ElementsAre("1", "2"));
    EXPECT_EQ(user.info(), "1 قبض ساخته شد");

    EXPECT_THAT(run("ACreate", {true}), ElementsAre(testing::_, "قبض جدیدی برای ساخت وجود ندارد"));
    EXPECT_EQ(db::count("EshterakGhabz"), 2);
}

TEST_F(GhabzCreate, ARunOrAReceiptThatLacksItsPeriodOrItsSubscriptionFramesIt)
{
    subscribe(1, 1, 1000);
    user.open("GhabzCreateForm");
    user.field("MounthCombo").clear(); // as a type without periods leaves it
    EXPECT_THAT(run("ACreate"), IsEmpty());
    EXPECT_THAT(user.redFields(), ElementsAre("MounthCombo"));
    EXPECT_EQ(user.info(), "لطفا اطلاعات درخواستی را کامل وارد نمایید");

    user.turnTo(1, "WayTabs");
    EXPECT_THAT(run("ACreate2"), IsEmpty());
    EXPECT_THAT(user.redFields(), ElementsAre("MounthCombo", "EshterakEdit"));
    EXPECT_EQ(user.focused(), "EshterakEdit");
    EXPECT_EQ(db::count("EshterakGhabz"), 0);
}

TEST_F(GhabzCreate, OneSubscriptionMustBeActive)
{
    subscribe(1, 1, 1000, 3);
    subscribe(2, 1, 1000);
    db::execute("UPDATE Eshterak SET Hazf = 1, ReActiveDate = '' WHERE EshterakId = 2");
    user.open("GhabzCreateForm");
    user.turnTo(1, "WayTabs");
    user.type("EshterakEdit", "2");
    EXPECT_EQ(user.text("Subscriber"), "خانواده 2 (حذف شده است)");
    EXPECT_THAT(run("ACreate2"), ElementsAre("این مشترک حذف شده است و امکان ساخت قبض  وجود ندارد"));

    user.type("EshterakEdit", "1");
    user.choose("MounthCombo2", 34);
    run("ACreate2");

    user.turnTo(2, "WayTabs");
    EXPECT_THAT(run("ACreate3"), ElementsAre("لطفا اطلاعات درخواستی را کامل وارد نمایید"));
    EXPECT_THAT(user.redFields(), ElementsAre("EshterakEdit2", "BabatEdit", "AmountEdit", "MamorCombo3"));
    user.type("EshterakEdit2", "1");
    user.type("BabatEdit", "نذر");
    user.type("AmountEdit", "0"); // an amount that was typed is taken, also 0
    EXPECT_THAT(run("ACreate3"), ElementsAre("لطفا اطلاعات درخواستی را کامل وارد نمایید"));
    EXPECT_THAT(user.redFields(), ElementsAre("MamorCombo3"));
    user.type("AmountEdit", "25000");
    user.choose("MamorCombo3", 2);
    run("ACreate3");
    EXPECT_THAT(rows("SELECT MonthTypeId, MamorId, Amount, MatnId FROM EshterakGhabz ORDER BY Radif"),
                ElementsAre("34|1|1000|0", "90|2|25000|0"));
}

TEST_F(GhabzCreate, OneThatComesBackGetsAPeriodOfItsOwnTypeAndOfTheClerksChoice)
{
    subscribe(1, 1, 1000, 3);
    subscribe(2, 1, 1000, 2);
    db::execute("UPDATE Eshterak SET Hazf = 1, ReActiveDate = '1405/10/01'");
    user.open("GhabzCreateForm");
    user.turnTo(1, "WayTabs");

    user.type("EshterakEdit", "1");
    user.onDialog("EshterakForm", [this] { user.press("Ctrl+Del; Esc"); });
    run("aFolderShow");
    EXPECT_EQ(user.text("MounthCombo2"), "سه ماهه بهار");

    user.type("EshterakEdit", "2");
    run("ACreate2", {true});
    EXPECT_EQ(user.focused(), "MounthCombo2");
    user.choose("MounthCombo2", 25);
    run("ACreate2");
    EXPECT_THAT(rows("SELECT EshterakId, MonthTypeId FROM EshterakGhabz"), ElementsAre("2|25"));
}

TEST_F(GhabzCreate, ARunCanBeStoppedAfterAFailure)
{
    for (const Id subscription : {1, 2, 3})
        subscribe(subscription, 1, 1000);
    user.open("GhabzCreateForm");
    expectDatabaseErrors();
    db::connection().run("ALTER TABLE EshterakGhabz RENAME COLUMN ShenasehPardakht TO Gone");
    EXPECT_THAT(run("ACreate", {true, false}), ElementsAre(testing::_, testing::Truly([](const QString& text) {
                                                               return text.startsWith("اشکال در ساخت قبض اشتراک 1");
                                                           }),
                                                           "ساخت قبوض باقی مانده ادامه یابد؟"));
}

TEST_F(GhabzCreate, PrintsTheListedOpenReceiptsOfActiveStreets)
{
    issue(1);
    TEshterakGhabz(issue(2)).EbtalGhabz();
    issue(3, 1000, 2);
    issue(4);
    db::execute("UPDATE Street SET Active = 0 WHERE StreetId = 2");
    user.open("GhabzCreateForm");
    listRange(1, 3);
    user.type("RadifBEdit", "4");

    EXPECT_TRUE(run("ACHAP", {false, true}).first().startsWith("امکان چاپ قبض با شماره ردیف 2 وجود ندارد"));
    EXPECT_EQ(reports.takeOne().text().count("ش قبض"), 1);
    EXPECT_THAT(rows(printCounts), ElementsAre("2|1", "5|0", "1|0", "1|0"));

    listRange(2, 2);
    EXPECT_THAT(run("ATAHVILPRINT"), ElementsAre("قبضی برای تحویل وجود ندارد"));
}

TEST_F(GhabzCreate, NothingCountsAsPrintedWithoutPaperAndNoPaperComesUncounted)
{
    issue(1);
    issue(2);
    user.open("GhabzCreateForm");
    listRange(1, 2);

    expectDatabaseErrors();
    failStatement(2);
    EXPECT_EQ(run("ACHAP", {true}).size(), 2);
    ASSERT_TRUE(statementFailed());

    const QString file = programPath("Files/Report/Eshterak/Report_Ghabz_List.fr3");
    writeFile(file, "");
    EXPECT_TRUE(run("ACHAP", {true}).last().startsWith("عملیات انجام نشد\n"));

    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_THAT(rows(printCounts), ElementsAre("1|0", "1|0"));
}
