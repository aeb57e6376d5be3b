#include "OneOffTest.h"
#include "core/VRVar.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/receipt/CashDetails.h"

namespace {

using CashDetails = OneOffTest;

TEST_F(CashDetails, TakesADraftThroughItsWholeLife)
{
    const Id receipt = demo::draftCashReceipt;
    user.open<TCashDetailsForm>({receipt});
    user.press("F2");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض درحال وصول قابل پرداخت است"});

    EXPECT_TRUE(user.canTrigger("aLockGhabz"));
    prompts.answer(true);
    user.press("F1");
    EXPECT_EQ(user.text("CashStateName"), "درحال وصول");
    EXPECT_FALSE(user.canTrigger("aLockGhabz"));

    willTransferTo(demo::sampleAgent);
    user.press("F5");
    willPay(user, 2);
    user.press("F2");
    EXPECT_EQ(stored(receipt, "CashStateId, MamorId, PardakhtTypeId"), "2|1|2");
    EXPECT_EQ(posted("PersonAcc", receipt) + posted("MamorAcc", receipt), QStringList({"5000000", "5000000"}));

    prompts.answer(true);
    user.press("F4");
    EXPECT_EQ(posted("PersonAcc", receipt) + posted("MamorAcc", receipt), QStringList{});

    prompts.answer(true);
    user.press("F3");
    EXPECT_EQ(stored(receipt, "CashStateId, Amount"), "3|0");

    prompts.take();
    for (const char* action : {"Print", "aEdit", "APrintPakat"})
        user.trigger(action);
    EXPECT_EQ(prompts.take(),
              QStringList({"قبوض باطل شده را نمی توان چاپ کرد", "فقط قبوض پیش نویس (قطعی نشده) قابل ویرایش هستند"}));
    reports.takeOne().expectTexts({"حضور محترم دهشمند گرامی : " + stored(receipt, "Ehdakonandeh")});
}

TEST_F(CashDetails, PrintsADraftOnlyOnceItIsFinal)
{
    CashPrintNo = 3;
    CashPrintShowDialog = false;
    user.open<TCashDetailsForm>({demo::draftCashReceipt});
    prompts.answer(false);
    user.trigger("Print");
    EXPECT_EQ(stored(201, "CashStateId, PrintNo"), "4|0");
    EXPECT_TRUE(reports.take().empty());

    prompts.answer(true);
    user.trigger("Print");
    EXPECT_EQ(stored(201, "CashStateId, PrintNo"), "1|1");
    const auto printout = reports.takeOne();
    printout.expectTexts({"5,000,000", "پنج ميليون", "نوبت چاپ : 1"});
    EXPECT_EQ(printout.way, ReportTray::Printed);
    EXPECT_EQ(printout.options.copies, 3);
}

TEST_F(CashDetails, GoodsWithoutAValuePrintADash)
{
    db::execute("UPDATE Cash SET Amount = 0 WHERE CashId = 601");
    user.open<TCashDetailsForm>({601});
    user.trigger("Print");
    reports.takeOne().expectTexts({"مبلغ - ریال", "تحویل 30 کیلوگرم برنج"});
}

TEST_F(CashDetails, FindsThisBranchsReceiptAndActsOnlyOnTheOneShown)
{
    db::execute("UPDATE Cash SET CashNo = 77 WHERE CashId IN (101, 701)");
    db::execute("UPDATE Cash SET BranchId = 2 WHERE CashId = 101");
    user.open<TCashDetailsForm>({0});
    user.type("RzEdit2", "77");
    user.press("Enter");
    EXPECT_EQ(user.text("RzEdit1"), "701");

    user.type("RzEdit1", "101");
    prompts.answer(true);
    user.press("F3");
    EXPECT_EQ(stored(101, "CashStateId") + stored(701, "CashStateId"), "13");

    user.press("Enter");
    EXPECT_EQ(user.text("CashStateName"), "");
}

TEST_F(CashDetails, ATypedCommentOutlivesAnOperationUntilItIsSaved)
{
    user.open<TCashDetailsForm>({demo::sampleCashReceipt});
    user.type("Cmnt", "عصر");
    user.tick("Peyk");
    willPay(user, 2);
    user.press("F2");
    user.trigger("aSave");
    EXPECT_EQ(stored(101, "CashStateId, Cmnt, Peyk"), "2|عصر|1");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ذخیره شد"});
}

TEST_F(CashDetails, ACommentKeptThroughAnOperationStillRefusesToUndoAColleaguesChange)
{
    user.open<TCashDetailsForm>({demo::sampleCashReceipt});
    user.type("Cmnt", "عصر");
    inProcesses(1, [](int) { db::execute("UPDATE Cash SET Cmnt = 'از همکار' WHERE CashId = 101"); });
    willPay(user, 2);
    user.press("F2");
    user.trigger("aSave");
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«توضیحات»")));
    EXPECT_EQ(stored(101, "CashStateId, Cmnt"), "2|از همکار");
    EXPECT_EQ(user.text("Cmnt"), "عصر");
}

TEST_F(CashDetails, SendsTheIssueMessageAgainThoughItsEventIsOff)
{
    DirectSMSAutoSend = false;
    const qint64 queued = db::count("SMSSend");
    user.open<TCashDetailsForm>({demo::sampleCashReceipt});
    prompts.answer(true);
    user.trigger("aSendSMS");
    EXPECT_EQ(db::count("SMSSend"), queued + 1);
}

TEST_F(CashDetails, TheMenuReopensTheLastReceipt)
{
    user.open<TCashDetailsForm>({301});
    user.press("Esc");
    user.open("CashDetailsForm");
    EXPECT_EQ(user.text("RzEdit1"), "301");
}

TEST_F(CashDetails, SavingOnePartOfTheNoteLeavesAColleaguesChangeOfTheOther)
{
    user.open<TCashDetailsForm>({demo::sampleCashReceipt});
    db::execute("UPDATE Cash SET Cmnt = 'از همکار' WHERE CashId = 101");
    user.tick("Peyk", false);
    user.trigger("aSave");
    EXPECT_EQ(stored(101, "Cmnt, Peyk"), "از همکار|0");
    EXPECT_EQ(user.text("Cmnt"), "از همکار");
}

TEST_F(CashDetails, APrintThatFailsIsToldOnceAndCountsNoReceipt)
{
    const QStringList before = rows("SELECT PrintNo FROM Cash ORDER BY CashId");
    for (int failing = 1; failing < 8; ++failing) {
        failStatement(failing);
        const bool printed = oneOffDesk().countedPaperOf({101, 301, 401}).has_value();
        failStatement(0);
        ASSERT_FALSE(printed) << failing;
        EXPECT_EQ(prompts.take().size(), 1);
        EXPECT_EQ(rows("SELECT PrintNo FROM Cash ORDER BY CashId"), before);
    }
}

} // namespace
