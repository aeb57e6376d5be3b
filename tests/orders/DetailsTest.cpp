#include "OrderReceiptTest.h"
#include "core/Files.h"
#include "core/VRVar.h"
#include "orders/screens/prints/OrderPrints.h"
#include "receipts/records/Credit.h"

namespace {

class OrderDetails : public OrderReceiptTest {
protected:
    void show(Id receipt) { user.open("OrderGhabzDetailsForm", receipt); }
    static QStringList ledger(Id receipt)
    {
        return rows(Sql("SELECT Amount FROM PersonAcc WHERE AccTypeId = 5 AND ID = ?", receipt));
    }
};

TEST_F(OrderDetails, OnlyTheMenuPaysADraftAndEachStepIsLogged)
{
    show(201);
    user.press("F2");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض درحال وصول قابل پرداخت است"});
    willFill("PardakhtGhabzForm", [this] { user.choose("PardakhtTypeCombo", 2); });
    user.trigger("aPaidGhabzMenu");
    EXPECT_EQ(ledger(201), QStringList{"9000000"});

    prompts.answer(true);
    user.press("F4");
    willFill(
        "OrderMamorSelectForm", [this] { user.choose("Combo", 4); }, "aSelect");
    user.press("F5");
    prompts.answer(true);
    user.press("F3");
    user.press("F1"); // refused, so not logged
    EXPECT_EQ(ledger(201), QStringList{});
    EXPECT_EQ(logOf(201), QStringList({"پرداخت قبض : 201", "بازگشت به درحال وصول : 201",
                                       "قبض : 201 انتقال به مامور : " + user.text("Mamor"), "ابطال قبض : 201"}));
    prompts.take();

    user.form().denyActions({"aPaidGhabz"});
    EXPECT_FALSE(user.canTrigger("aPaidGhabzMenu"));
}

TEST_F(OrderDetails, PaysTheShownReceiptFromTheCreditAndGivesItBack)
{
    db::remove("Etebary", "1 = 1");
    show(201);
    user.trigger("aVosoolGhabz");
    credit::payIn(101, 8'999'999, TodaySolarDate, 1);
    user.trigger("aVosoolGhabz");
    EXPECT_EQ(prompts.take(),
              QStringList({"حساب اعتباری موجودی ندارد", "موجودی حساب اعتباری برای وصول قبض کافی نیست"}));

    credit::payIn(101, 1, TodaySolarDate, 1);
    user.type("GhabzNoEdit", stored(501, "OrderGhabzNo"));
    user.trigger("aVosoolGhabz");
    EXPECT_EQ(user.text("EtebarLabel"), "0ریال");
    EXPECT_EQ(rows("SELECT ID FROM Etebary WHERE Amount < 0"), QStringList{stored(201, "OrderGhabzNo")});
    EXPECT_EQ(ledger(201), QStringList{"9000000"});

    prompts.answer(true);
    user.press("F4");
    EXPECT_EQ(user.text("EtebarLabel"), "9,000,000ریال");
    EXPECT_EQ(prompts.take().size(), 2);
}

TEST_F(OrderDetails, SplitsFromATypedNumberUnlessTheUserBacksOut)
{
    show(101);
    prompts.answer(true);
    prompts.answer(false);
    user.onDialog("AInputBoxForm", [this] { user.press("Esc"); });
    user.trigger("aTafkikGhabzMenu");
    EXPECT_EQ(stored(101, "OrderGhabzStateId"), "1");

    prompts.answer(true);
    prompts.answer(false);
    willAnswer("7000");
    user.trigger("aTafkikGhabzMenu");
    EXPECT_EQ(rows("SELECT OrderGhabzNo, Amount, Number FROM OrderGhabz WHERE OrderGhabzId > 801 ORDER BY 1"),
              QStringList({"7000|15000000|2", "7001|5000000|1"}));
    EXPECT_EQ(user.text("OrderGhabzStateName"), "ابطال شده");
    EXPECT_EQ(prompts.take().last(), "قبض بدرستی تفکیک شد");
}

TEST_F(OrderDetails, EachPrintOfTheGiversReplacesTheirFile)
{
    db::execute("UPDATE ProductOrder SET PersonName = 'A' || ProductId WHERE OrderGhabzId = 501");
    show(501);
    user.press("F9; F9");
    EXPECT_EQ(readFile(giversFile("501")), QByteArray("\uFEFFA1\rA2"));
    EXPECT_TRUE(isOwnersAlone(giversFile("501")));
    reports.take().back().expectTexts({"A1", "A2"});
}

TEST_F(OrderDetails, FindsAReceiptByItsNumberAndPrintsADraftOnlyAsFinal)
{
    db::execute("UPDATE OrderGhabz SET PrintNo = 0");
    show(0);
    user.type("GhabzNoEdit", "77");
    EXPECT_EQ(user.info(), "قبض تاج گل با این مشخصات وجود ندارد");
    user.type("GhabzNoEdit", stored(201, "OrderGhabzNo"));
    EXPECT_EQ(user.text("GhabzIdEdit"), "201");
    user.press("Ctrl+F");

    prompts.answer(false);
    user.press("Ctrl+P");
    EXPECT_EQ(prompts.take().last(), "قبض قطعی نشده و قابل چاپ نیست");
    prompts.answer(true);
    user.press("Ctrl+P; F7; Ctrl+E");
    EXPECT_EQ(reports.take().size(), 2);
    EXPECT_EQ(stored(201, "OrderGhabzStateId, PrintNo"), "1|1");
    EXPECT_EQ(prompts.take().last(), " قبض قابل ویرایش نیست");
}

} // namespace
