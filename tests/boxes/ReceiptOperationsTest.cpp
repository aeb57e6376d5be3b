#include "BoxOffice.h"
#include "core/Text.h"
#include "core/VRVar.h"

namespace {

class BoxReceiptOperations : public BoxOffice {
protected:
    BoxReceiptOperations()
    {
        user.open("GholakGhabzOperationForm");
        user.trigger("aSearch");
    }

    /// Answers the messages after the opening question.
    QStringList run(const QString& batch, const std::vector<Value>& receipts)
    {
        GridDriver(user).tick(receipts);
        agree();
        user.trigger(batch);
        return prompts.take().mid(1);
    }

    void choosePeriod(int month)
    {
        user.tick("YearCheck");
        user.choose("GhabzTypeCombo", 1);
        user.choose("MounthCombo", month);
        user.trigger("aSearch");
    }
};

TEST_F(BoxReceiptOperations, EachReceiptIsChangedOrRefusedOnItsOwn)
{
    EXPECT_EQ(run("aTakhliehGholak", {voided, issued}),
              QStringList{"فقط قبوض صادر شده و يا چاپ شده مي توانند تخلیه شوند"});
    EXPECT_EQ(stored(issued)["GholakGhabzStateId"], 3);

    for (const auto& [batch, state] :
         {std::pair{"aPayFuture", 4}, {"aCancelPay", 6}, {"aStateChange", 2}, {"aDelGhabz", 5}}) {
        EXPECT_EQ(run(batch, {printed}), QStringList{});
        EXPECT_EQ(stored(printed)["GholakGhabzStateId"], state) << batch;
    }
}

TEST_F(BoxReceiptOperations, OnePickMovesEveryReceiptThatMayMove)
{
    db::update("GholakGhabz", {{"MamorId", 0}, {"StreetId", Value()}}, "1 = 1");
    const auto willPick = [this](const QString& picker, Id key) {
        user.onDialog(picker, [=, this] {
            user.choose("Combo", key);
            user.trigger("aSelect");
        });
    };
    willPick("GholakMamorSelectForm", demo::sampleAgent);
    EXPECT_EQ(run("aTranseferGhabz", {counted, printed, issued}),
              QStringList{"فقط قبوض صادر شده و يا چاپ شده مي توانند منتقل شوند"});
    EXPECT_EQ(db::count("GholakGhabz", equals("MamorId", demo::sampleAgent)), 2);

    willPick("StreetSelectForm", demo::sampleStreet);
    EXPECT_EQ(run("aChangeStreet", {counted, issued}), QStringList{});
    EXPECT_EQ(db::count("GholakGhabz", equals("StreetId", demo::sampleStreet)), 2);
}

TEST_F(BoxReceiptOperations, AnSmsGoesToTheDonorBehindEachReceipt)
{
    db::execute("DELETE FROM SMSSend");
    GridDriver(user).tick({counted, printed});
    user.onDialog("SMSMessageForm", [this] {
        user.type("سلام");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_EQ(prompts.take().size(), 2);
    EXPECT_EQ(rows("SELECT PersonId FROM SMSSend ORDER BY 1"), QStringList({"101", "3101"}));
}

TEST_F(BoxReceiptOperations, OnlyAdministratorsCountAgain)
{
    CurrentGroupUserId = demo::clerkGroup;
    willCount("500000");
    EXPECT_EQ(run("aShomaresh", {counted, emptied}), QStringList{"مبلغ شمارش این قبض قبلا ثبت شده است"});
    EXPECT_EQ(money(emptied), "7|500000|500000|500000");

    CurrentGroupUserId = 1;
    user.onDialog("ShomareshEditForm", [this] { user.trigger("aCancel"); });
    willCount("600000");
    EXPECT_EQ(run("aShomaresh", {counted, emptied}), QStringList{});
    EXPECT_EQ(money(counted), "7|1360000|1360000|1360000");
    EXPECT_EQ(money(emptied), "7|600000|600000|600000");
}

TEST_F(BoxReceiptOperations, ThePeriodNarrowsAllThreeViewsToTheSameSum)
{
    choosePeriod(9);
    const QString sum = TLib::StringToPrice(
        db::query("SELECT Amount FROM PersonAcc WHERE AccTypeId = 2 AND ID / 1000000000 = 140509").sum("Amount"));
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), sum);
    for (const int view : {1, 2}) {
        user.turnTo(view, "ResultTabs");
        EXPECT_EQ(GridDriver(user)->footerText("SumAmount"), sum);
    }
}

TEST_F(BoxReceiptOperations, AReferenceYearReplacesTheMainOne)
{
    db::update("GholakGhabz", {{"Year", 1404}, {"MonthTypeId", 9}, {"Amount", 1'000'000}},
               equals("GholakGhabzId", emptied));
    choosePeriod(9);
    user.type("SearchEdit", "1");
    user.turnTo(2, "ResultTabs");
    user.tick("MeyarYearCheck");
    for (const auto& [year, expected] :
         {std::pair{1404, "1,360,000|1,000,000|36"}, {1403, "1,360,000|0|136,000,000"}}) {
        user.field("MeyarYearEdit").changeTo(year);
        user.trigger("aSearch");
        EXPECT_EQ(GridDriver(user).lines().at(0).section('|', 4), expected);
    }
}

TEST_F(BoxReceiptOperations, PrintsKeepToTheTickedReceipts)
{
    db::update("GholakGhabz", {{"PrintNo", 0}}, equals("GholakGhabzId", voided));
    user.trigger("aSearch");
    GridDriver(user).tick({issued, counted, voided});
    user.trigger("aPrint2");
    EXPECT_EQ(reports.takeOne().text().count("ش قبض"), 1);

    agree(3);
    user.trigger("aPrint");
    EXPECT_EQ(prompts.take().filter("امکان چاپ قبض").size(), 1);
    EXPECT_EQ(reports.takeOne().text().count("ش قبض"), 2);
    EXPECT_EQ(stored(voided)["PrintNo"], 0);
    EXPECT_EQ(stored(printed)["PrintNo"], 1);

    GridDriver(user).tick({counted, emptied});
    user.trigger("aShomareshPrint");
    reports.takeOne().expectTexts({"مجموع :", "1,360,000"});

    choosePeriod(9);
    user.trigger("aSelectAll");
    user.onDialog("ReportOptionForm", [this] { user.trigger("aPrint"); });
    user.trigger("aPrintGhabzListLite");
    reports.takeOne().expectTexts({"سال 1405", "نوع قبض : ماهانه", QString::number(voided)});
}

TEST_F(BoxReceiptOperations, TheViewSavesACommentUnlessTheReceiptIsVoided)
{
    for (const Id receipt : {counted, voided}) {
        user.onDialog("GholakGhabzViewForm", [this] {
            user.type("Cmnt", "تازه");
            user.press("Ctrl+S; Esc");
        });
        GridDriver(user).doubleClick(receipt);
    }
    EXPECT_EQ(rows("SELECT GholakGhabzId FROM GholakGhabz WHERE Cmnt = 'تازه'"), QStringList{QString::number(counted)});
    EXPECT_EQ(prompts.take(), QStringList{"قبوض باطل شده قابل ويرايش نيستند"});
}

} // namespace
