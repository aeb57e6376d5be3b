#include "demo/Demo.h"
#include "subscriptions/ReceiptOffice.h"

using testing::ElementsAre;

using GhabzView = ReceiptOffice;
using GhabzSms = UiTest;
using EshterakSearch = ReceiptOffice;

TEST_F(GhabzView, CorrectsARealDateUnlessTheReceiptHasBeenCancelledMeanwhile)
{
    const Sql stored = "SELECT Date, Cmnt FROM EshterakGhabz";
    user.open("GhabzViewForm", issue(1));
    user.type("Cmnt", "اصلاح");
    user.type("Date", "14050731");
    run("aSave");
    EXPECT_THAT(user.redFields(), ElementsAre("Date"));
    user.type("Date", "14050730");
    run("aSave");
    EXPECT_THAT(rows(stored), ElementsAre("1405/07/30|اصلاح"));

    TEshterakGhabz(receiptOf(1)).EbtalGhabz();
    user.type("Cmnt", "دوباره");
    EXPECT_THAT(run("aSave"), ElementsAre("قبوض باطل شده يا انصرافي قابل ويرايش نيستند"));
    EXPECT_EQ(user.text("Cmnt"), "دوباره");
    EXPECT_THAT(rows(stored), ElementsAre("1405/07/30|ابطال قبض - مبلغ قبض 1000"));
    EXPECT_THAT(run("aSendSMS"), ElementsAre("خطا در انجام عملیات"));
}

TEST_F(GhabzSms, IsQueuedEvenWhileItsEventIsOff)
{
    demo::fill();
    db::execute("UPDATE SMSAuto SET Active = 0");
    const qint64 before = db::count("SMSSend");
    user.open("GhabzOperationForm");
    user.trigger("AFilter");
    GridDriver(user).tick({demo::sampleSubscriptionReceipt()});
    prompts.answer(true);
    user.trigger("aSendCreateSMS");
    EXPECT_EQ(prompts.take().last(), "پیامک ایجاد قبض جدید برای دهشمندان ارسال شد");
    EXPECT_EQ(db::count("SMSSend"), before + 1);
}

TEST_F(EshterakSearch, NarrowsByEachInputAndOpensTheFolder)
{
    subscribe(1, 1, 1000);
    subscribe(2, 1, 2000);
    subscribe(3, 3, 2000);
    user.open("EshterakSearchForm");
    user.choose("StreetCombo", 1);
    user.type("CommentEdit", "2000");
    user.press("Enter");
    EXPECT_THAT(GridDriver(user).column("Family"), ElementsAre("باقري"));

    user.onDialog("EshterakForm", [this] {
        EXPECT_EQ(user.text("EhdaKonandeh"), "خانواده 2");
        user.trigger("AReturn");
    });
    GridDriver(user).doubleClick(2);
}
