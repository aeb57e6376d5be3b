#include "subscriptions/ReceiptOffice.h"
#include "subscriptions/records/GhabzDesk.h"
#include "subscriptions/records/GhabzQueries.h"

using testing::ElementsAre;

namespace {

class GhabzOperation : public ReceiptOffice {
protected:
    /// Issued, printed, paid, cancelled, and issued on the other collector's street.
    GhabzOperation()
    {
        issue(1, 1000);
        ghabz::countPrints(ghabz::isReceipt(issue(2, 2000)), ghabz::PaperShows::ThisPrint);
        TEshterakGhabz(issue(3, 4000)).PardakhtGhabz({1, "", 1, TodaySolarDate});
        TEshterakGhabz(issue(4, 8000)).EbtalGhabz();
        issue(5, 16000, 3);
        user.open("GhabzOperationForm");
        user.trigger("AFilter");
    }

    QString found()
    {
        user.trigger("AFilter");
        return GridDriver(user).column("EshterakId").join(' ');
    }
};

TEST_F(GhabzOperation, FiltersThatSayMoreThanOneColumn)
{
    filterBy("GhabzState", 7);
    EXPECT_EQ(found(), "1 2 3 5");
    filterBy("Mamor", 1);
    filterBy("Street", 0);
    EXPECT_EQ(found(), "5");

    user.tick("MounthCheck");
    EXPECT_THAT(prompts.take(), ElementsAre("ابتدا باید نوع قبض را انتخاب نمایید"));

    user.open("GhabzOperationForm");
    db::execute("UPDATE EshterakGhabz SET EbtalDate = '1405/10/05'");
    user.turnTo(1, "FilterTabs");
    user.tick("EDateCheck");
    user.type("EDateStartEdit", "14051005");
    EXPECT_EQ(found(), "4");
}

TEST_F(GhabzOperation, AReturnedReceiptHasNoDateOfCollection)
{
    TEshterakGhabz(receiptOf(4)).ReturnGhabz();
    user.turnTo(1, "FilterTabs");
    filterBy("vDate", "كوچكتر");
    user.type("vDateStartEdit", "14051229");
    EXPECT_EQ(found(), "3");
}

TEST_F(GhabzOperation, ADonorWithTwoTickedReceiptsIsTaggedOnce)
{
    db::insert("Tag", {{"TagId", 1}, {"TagName", "خوش حساب"}});
    db::update("Eshterak", {{"PersonId", 101}}, "EshterakId = 2");
    found();
    pickInDialog("TagSelectForm", 1);
    batch("aTagInsert", {receiptOf(1), receiptOf(2), receiptOf(3)});
    EXPECT_THAT(rows("SELECT PersonId FROM PersonTag ORDER BY 1"), ElementsAre("101", "301"));
}

TEST_F(GhabzOperation, TextThatIsNoNumberFindsNoRows)
{
    user.type("SearchEdit", "2");
    EXPECT_EQ(found(), "2");
    for (const char* text : {"علي", "2 OR 1=1", "99999999999999999999"}) {
        user.type("SearchEdit", text);
        EXPECT_EQ(found(), "") << text;
    }
}

TEST_F(GhabzOperation, SuccessIsClaimedOnlyWhenThereWasSome)
{
    EXPECT_THAT(batch("APayFuture", {receiptOf(3)}), ElementsAre("فقط قبوض چاپ شده مي توانند در آينده پرداخت شوند"));
    pickInDialog("StreetSelectForm", 3);
    EXPECT_THAT(batch("aChangeStreet", {receiptOf(5), receiptOf(1)}),
                ElementsAre("تغییر خیابان قبض 14051000000050 انجام نشد", "از 2 قبض، 1 قبض انجام شد و 1 قبض انجام نشد"));
    // Nobody has a mobile.
    EXPECT_THAT(batch("aSendCreateSMS", {receiptOf(1)}), ElementsAre("خطا در انجام عملیات"));
}

TEST_F(GhabzOperation, PrintsTheTickedAndHandsOverTheFiltered)
{
    GridDriver(user).tick({receiptOf(1), receiptOf(2), receiptOf(3)});
    QTest::mouseClick(user.form().findChild<QLabel*>("TickedSum"), Qt::LeftButton);
    EXPECT_THAT(prompts.take(), ElementsAre("مجموع مبلغ قبوض انتخاب شده :\n7,000"));

    EXPECT_EQ(run("AGroupPrint", {true, true, true}).size(), 3);
    const auto paper = reports.takeOne();
    paper.expectTexts({"خانواده 1", "تعداد چاپ : 0", "خانواده 2"});
    EXPECT_FALSE(paper.text().contains("خانواده 3"));
    EXPECT_THAT(rows("SELECT EshterakGhabzStateId, PrintNo FROM EshterakGhabz ORDER BY Radif"),
                ElementsAre("2|1", "2|2", "4|0", "5|0", "1|0"));

    filterBy("GhabzState", EshterakGhabzState::Paid); // chosen, but not shown
    run("APrint");
    reports.takeOne().expectTexts({"تعداد کل قبوض : 3", "19,000"});

    found();
    user.trigger("SelectAll");
    user.onDialog("ReportOptionForm", [this] { user.trigger("aPrint"); });
    run("APrintList");
    reports.takeOne().expectTexts({"علي پارسا", "سال 1405", "وضعيت : پرداخت شده"});
}

TEST_F(GhabzOperation, ComparesPeriodByPeriod)
{
    TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, 1404, 3, 0, 1);
    TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, 1404, 4, 0, 1);
    TEshterakGhabz::InsertGhabz(TodaySolarDate, 9, 1404, 1, 0, 1);
    TEshterakGhabz::InsertGhabzMoredi(TodaySolarDate, 1405, 1, 0, 1, 30, "نذر");
    user.turnTo(2, "ResultTabs");
    user.tick("YearCheck2");
    user.field("YearEdit2").changeTo(1404);
    user.trigger("AFilter");
    EXPECT_THAT(GridDriver(user).lines(),
                ElementsAre("||1||||1,000|||||||",
                            "ماهانه|دی|2|5|3|150.00|12,000|31,000|19,000|158.33|12,000|31,000|144,000|372,000",
                            "متفرقه|قبوض متفرقه||1||||30||||2||30"));
}

/// The receipts of the subscriptions in a state, of every year, measured against a year's.
TEST_F(GhabzOperation, ComparesTheReceiptsOfSubscriptionsInAStateWithAYear)
{
    TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, 1404, 3, 0, 1);
    user.tick("YearCheck", false);
    filterBy("EshterakHazf", 0);
    user.turnTo(2, "ResultTabs");
    user.tick("YearCheck2");
    user.field("YearEdit2").changeTo(1404);
    user.trigger("AFilter");
    EXPECT_THAT(GridDriver(user).lines(),
                ElementsAre("ماهانه|دی|1|6|5|500.00|4,000|35,000|31,000|775.00|4,000|35,000|48,000|420,000"));
}

} // namespace
