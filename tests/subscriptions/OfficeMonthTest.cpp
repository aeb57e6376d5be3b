#include "subscriptions/ReceiptOffice.h"

using testing::ElementsAre;

namespace {

/// Everything here goes through the screens, as a clerk would do it.
class OfficeMonth : public ReceiptOffice {
protected:
    void openSubscription(Id donor, Id street, Rials amount)
    {
        user.open("EshterakEditForm");
        user.type("DonorIdEdit", QString::number(donor));
        user.type("AmountEdit", QString::number(amount));
        user.choose("GhabzTypeCombo", 1);
        user.choose("StreetCombo", street);
        user.choose("MamorCombo", 1);
        EXPECT_EQ(run("ASaveNew").size(), 1);
        user.trigger("AReturn");
    }

    QStringList footers(const QStringList& columns)
    {
        QStringList texts;
        for (const QString& column : columns)
            texts << GridDriver(user)->footerText(column);
        return texts;
    }
};

TEST_F(OfficeMonth, EveryViewAndBothLedgersAgreeToTheRial)
{
    openSubscription(101, 1, 5'000'000'001);
    openSubscription(201, 2, 300'020);
    openSubscription(301, 2, 200'300);
    openSubscription(401, 1, 404'000);
    openSubscription(501, 3, 550'000);
    openSubscription(601, 3, 600'006);

    // Each agent's receipts are made street by street, and within a street by amount.
    user.open("GhabzCreateForm");
    run("ACreate", {true});
    EXPECT_THAT(GridDriver(user).column("EshterakId"), ElementsAre("3", "2", "4", "1"));
    user.choose("MamorCombo", 2);
    EXPECT_THAT(run("ACreate", {true}),
                ElementsAre("تعداد 2 قبض باید ساخته شود قبوض ساخته شده از شماره ردیف 5 شروع می شوند\n"
                            "آیا از شروع عملیات اطمینان دارید؟"));

    listRange(1, 6);
    run("ACHAP", {true});
    reports.takeOne().expectTexts({"5,000,000,001", "علي حسيني", "تعداد چاپ : 1"});
    run("ATAHVILPRINT");
    reports.takeOne().expectTexts({"رضا احمدي", "5,000,904,321", "جواد بهرامي", "1,150,006"});

    user.open("GhabzOperationForm");
    user.trigger("AFilter");
    pickInDialog("EshterakMamorSelectForm", 2);
    EXPECT_THAT(batch("AEnteghal", {receiptOf(2)}), ElementsAre("مامور قبوض انتخابی تغییر کردند."));
    batch("AEnseraf", {receiptOf(3)});
    batch("AEbtal", {receiptOf(4)});
    payInDialog();
    EXPECT_THAT(batch("APardakht", {receiptOf(1), receiptOf(2), receiptOf(4), receiptOf(5), receiptOf(6)}),
                ElementsAre("فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند",
                            "از 5 قبض، 4 قبض انجام شد و 1 قبض انجام نشد"));
    batch("ABazgasht", {receiptOf(6)});

    // The cancelled receipt is issued again, and paid on the spot.
    user.open("GhabzCreateForm");
    user.turnTo(1, "WayTabs");
    user.type("EshterakEdit", "4");
    run("ACreate2");
    EXPECT_EQ(GridDriver(user)->currentKey(), receiptOf(4) + 1);
    payInDialog();
    EXPECT_THAT(run("aPayGhabz"), ElementsAre("قبض با موفقیت پرداخت شد"));

    user.open("GhabzOperationForm");
    user.trigger("AFilter");
    EXPECT_THAT(footers({"Radif", "Amount", "Cmnt"}), ElementsAre("7", "5,001,854,027", "5,002,458,327"));
    user.turnTo(1, "ResultTabs");
    EXPECT_THAT(footers({"SumNo", "SumAmount"}), ElementsAre("7", "5,002,458,327"));
    user.turnTo(2, "ResultTabs");
    filterBy("GhabzState", EshterakGhabzState::Paid, "2");
    user.trigger("AFilter");
    EXPECT_THAT(footers({"A_SumAmount", "B_SumNo", "B_SumAmount"}), ElementsAre("5,002,458,327", "4", "5,001,254,021"));

    EXPECT_THAT(rows("SELECT SUM(Amount) FROM PersonAcc"), ElementsAre("5001254021"));
    EXPECT_THAT(rows("SELECT MamorId, SUM(Amount) FROM MamorAcc GROUP BY MamorId ORDER BY MamorId"),
                ElementsAre("1|5000404001", "2|850020"));
    EXPECT_THAT(rows("SELECT DISTINCT VosoolDate FROM EshterakGhabz WHERE EshterakGhabzStateId = 4"),
                ElementsAre("1405/10/02"));
}

TEST_F(OfficeMonth, ASubscriptionDeletedForATimeIsOfferedWhenThatIsOver)
{
    openSubscription(101, 1, 1000);
    user.open("EshterakForm", Id(1));
    user.onDialog("DalilHazfForm", [this] {
        user.tick("ReActiveCheck");
        user.type("ReActiveDate", "14051020");
        user.trigger("Save");
    });
    user.trigger("AHazf");
    user.trigger("AReturn");

    user.open("GhabzCreateForm");
    EXPECT_EQ(run("ACreate"), QStringList{"قبض جدیدی برای ساخت وجود ندارد"});

    TodaySolarDate = "1405/10/20";
    EXPECT_TRUE(run("ACreate", {false}).first().contains("تعداد 1 مشترك حذف شده بايد فعال شوند"));
    EXPECT_EQ(db::count("EshterakGhabz"), 0);
    EXPECT_EQ(run("ACreate", {true, true}).value(1), "همه مشتركين مذكور فعال شدند!");
    EXPECT_EQ(db::count("EshterakGhabz"), 1);
}

} // namespace
