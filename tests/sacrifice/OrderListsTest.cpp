#include "OrderDeskTest.h"

using OrderLists = OrderDeskTest;

TEST_F(OrderLists, TheWorkListMovesAGroupWithoutMessagesAndDeletesAPaidOrderWhole)
{
    user.open("ZOrderListForm");
    user.turnTo(1);
    GridDriver(user).tick({101, 301});
    prompts.answer(true);
    user.trigger("aGroupStateChange");
    EXPECT_EQ(lastMessage(), "تغییر وضعیت انجام شد");
    EXPECT_EQ(messages(), QStringList{});

    user.turnTo(1, "OrderTabs");
    user.trigger("aPrintList");
    reports.takeOne().expectTexts({"لیست ذبح های انجام شده", "240,000,000", "تحويل گوشت"});

    const qint64 postings = db::count("PersonAcc");
    GridDriver(user).select(301);
    prompts.answer(true);
    user.trigger("aDelete");
    prompts.take();
    EXPECT_FALSE(db::exists("ZebhGhabz", "ZebhGhabzId = 301"));
    EXPECT_FALSE(db::exists("MamorAcc", "AccTypeId = 6 AND ID = 301"));
    EXPECT_EQ(db::count("PersonAcc"), postings - 1);
    EXPECT_EQ(stored(101, "ZebhState"), "1");
}

TEST_F(OrderLists, ADonorWithTwoSubscriptionsHasEachReceiptOnce)
{
    db::execute("UPDATE ZebhEshterak SET PersonId = 101 WHERE ZebhEshterakId = 2");
    db::execute("UPDATE ZebhGhabz SET PersonId = 101 WHERE ZebhGhabzId = 901"); // quarterly, like subscription 2
    user.open("ZOrderGhabzOperationForm");
    user.tick("PersonCheck");
    user.type("DonorIdEdit", "101");
    user.trigger("aSearch");

    GridDriver list(user);
    EXPECT_EQ(list.column("ZebhGhabzId"), QStringList({"101", "201", "801", "901"}));
    EXPECT_EQ(list.column("ZebhEshterakId"), QStringList({"1", "1", "1", "2"}));
    EXPECT_EQ(list.column("ZebhNumberbeGhabzTypeStr"), QStringList({"1", "5", "4", "0"}));
    EXPECT_EQ(list->footerText("Amount"), "271,500,000");

    db::execute("UPDATE ZebhGhabz SET PrintNo = 0");
    list->tickAll();
    user.trigger("aPrintGhabz");
    EXPECT_EQ(reports.takeOne().text().count("به حروف"), 3); // not the draft
    EXPECT_EQ(rows("SELECT PrintNo FROM ZebhGhabz WHERE PersonId = 101 ORDER BY ZebhGhabzId").join(' '), "1 0 1 1");

    list.tick({101, 801});
    prompts.answer(true);
    user.trigger("aSendCreateSMS");
    EXPECT_EQ(lastMessage(), "پیامک ایجاد قبض جدید برای دهشمندان ارسال شد");
    EXPECT_EQ(messages(), QStringList({"ZebhNewGhabz|101", "ZebhNewGhabz|801"}));

    list.tick({201});
    prompts.answer(true);
    user.trigger("aFinished");
    EXPECT_EQ(lastMessage(), "تغییر وضعیت انجام شد");
    EXPECT_EQ(stored(201, "ZebhState"), "1");
}

TEST_F(OrderLists, TheIssueDateMayLackItsStart)
{
    db::execute("UPDATE ZebhGhabz SET Date = '1400/01/01' WHERE ZebhGhabzId = 501");
    user.open("ZOrderGhabzOperationForm");
    user.tick("DateCheck");
    user.choose("DateCombo", 4);
    user.type("DateEndEdit", "14010101");
    user.trigger("aSearch");
    EXPECT_EQ(GridDriver(user).column("ZebhGhabzId"), QStringList{"501"});
}

TEST_F(OrderLists, TheSearchKeepsWhatWasTypedAndLeavesOutWhatMakesNoSense)
{
    user.open("ZOrderSearchForm");
    const auto found = [&] {
        user.trigger("aSearch");
        return GridDriver(user).column("ZebhOrderId").join(' ');
    };
    user.tick("PriceCheck");
    user.type("PriceEndEdit", "17500000");
    user.tick("PriceCheck", false);
    user.tick("PriceCheck");
    EXPECT_EQ(found(), "201 801");

    user.tick("PersonCheck");
    user.type("DonorIdEdit", "999999");
    user.tick("ZebhDateCheck");
    user.type("ZebhDateStartEdit", "14050202");
    user.type("ZebhDateEndEdit", "14050101");
    EXPECT_EQ(found(), "201 801");
    EXPECT_EQ(prompts.take(), QStringList{"تاریخ شروع نمیتواند از تاریخ پایان بیشتر باشد"});

    user.tick("ZebhDateCheck", false);
    user.tick("IsLiveCheck");
    user.choose("IsLiveRadio", "زنده");
    EXPECT_EQ(found(), "");
    EXPECT_EQ(user.info(), "هیچ مورد منطبقی یافت نشد");
}

TEST_F(OrderLists, ThePeriodAndTheTimeFilterWorkByThemselves)
{
    user.open("ZOrderGhabzOperationForm");
    user.tick("MonthTypeCheck");
    user.choose("MonthTypeCombo", 10);
    user.trigger("aSearch");
    EXPECT_EQ(GridDriver(user).column("ZebhGhabzId").join(' '), "801 1001 1101");

    user.tick("MonthTypeCheck", false);
    user.tick("ZebhTimeCheck");
    user.type("ZebhTimeEdit", "۰۹:۳۰");
    user.trigger("aSearch");
    EXPECT_EQ(GridDriver(user).column("ZebhGhabzId"), QStringList{"101"});
}

TEST_F(OrderLists, APaymentPassesOverWhatIsPaidAndTheIssueMessageCountsItsFailures)
{
    user.open("ZOrderGhabzOperationForm");
    user.trigger("aSearch");
    GridDriver list(user);
    list.tick({101, 201, 301});
    prompts.answer(true);
    willPay(user, 2);
    user.trigger("aPaidGhabz");
    EXPECT_EQ(prompts.take().mid(1), // not that all were paid
              QStringList({"فقط قبوض درحال وصول را می توان پرداخت کرد", "از 3 قبض، 2 قبض انجام شد و 1 قبض انجام نشد"}));
    EXPECT_EQ(rows("SELECT ID FROM PersonAcc WHERE AccTypeId = 6 AND ID <= 301 ORDER BY ID").join(' '), "101 201 301");

    db::execute("UPDATE Person SET Mobile = '' WHERE PersonId = 401");
    list.tick({101, 301});
    prompts.answer(true);
    user.trigger("aSendCreateSMS");
    EXPECT_EQ(lastMessage(), "تعداد پیامک های ارسال شده : 1\nتعداد پیامک های دارای اشکال : 1");
}

TEST_F(OrderLists, ABatchOfRefusalsCanBeStopped)
{
    for (Id receipt = next; receipt < next + 3000; receipt += 100)
        db::insert("ZebhGhabz", {{"ZebhGhabzId", receipt}, {"PersonId", 101}, {"ZebhGhabzStateId", 2}});
    user.open("ZOrderGhabzOperationForm");
    user.tick("StateCheck");
    user.choose("StateCombo", 2);
    user.trigger("aSearch");
    GridDriver(user)->tickAll();
    willAnswer({true, false});
    user.trigger("aEbtalGhabz");
    const QStringList told = prompts.take();
    EXPECT_EQ(told.count("قبوض وصول شده را نمی توان باطل کرد"), 20);
    EXPECT_EQ(told.last(), "عملیات برای سطرهای باقی مانده ادامه یابد؟");
}

TEST_F(OrderLists, TheWorkListSaysNothingOfAListThatIsOutOfView)
{
    db::execute("UPDATE ZebhOrder SET ZebhState = 1");
    user.open("ZOrderListForm");
    user.turnTo(1);
    user.turnTo(1, "OrderTabs");
    user.turnTo(0);
    EXPECT_EQ(user.info(), "");
    user.turnTo(1);
    EXPECT_EQ(user.info(), "هیچ مورد منطبقی یافت نشد"); // of those in progress
}
