#include "core/Text.h"
#include "core/VRVar.h"
#include "db/admin/Catalog.h"
#include "demo/Demo.h"
#include "donors/screens/account/CreditPayment.h"
#include "receipts/records/Credit.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

using demo::sampleDonor;

class DonorAccount : public UiTest {
protected:
    DonorAccount()
    {
        demo::fill();
        db::execute("DELETE FROM Etebary");
    }

    static db::Row receipt(AccType line, Id key)
    {
        return db::queryRow(Sql("SELECT * FROM vw_AllGhabz WHERE AccTypeId = ? AND GhabzID = ?", line, key));
    }
    static void payIn(Rials amount) { ASSERT_TRUE(credit::payIn(sampleDonor, amount, TodaySolarDate, 1)); }
    static QStringList debits()
    {
        return rows("SELECT AccTypeId, ID, Amount, PardakhtTypeId, Cmnt FROM Etebary WHERE BedOrBes = 1");
    }
    void triggerOn(AccType line, Id key, const QString& action)
    {
        GridDriver(user, "ReceiptGrid").select(key * 10 + Id(line));
        user.trigger(action);
    }
};

TEST_F(DonorAccount, TakesMoneyInAndPaysAndUndoesAReceiptOfEachLine)
{
    user.open("PersonDocForm", sampleDonor);
    user.turnTo(4);
    user.onDialog("PersonAccPayForm", [&] {
        user.type("Amount", "900000000");
        user.choose("PardakhtTypeId", 3);
        user.trigger("aSave");
    });
    user.trigger("aNewPay");
    EXPECT_EQ(prompts.take(), QStringList{"پرداخت علی الحساب ثبت شد"});
    user.press("F4");

    const std::pair<AccType, Id> receipts[] = {{AccType::Eshterak, demo::sampleSubscriptionReceipt()},
                                               {AccType::Cash, demo::sampleCashReceipt},
                                               {AccType::Order, demo::sampleOrderReceipt},
                                               {AccType::Zebh, demo::sampleSacrificeReceipt}};
    for (const auto& [line, key] : receipts) {
        SCOPED_TRACE(int(line));
        const db::Row open = receipt(line, key);
        const Rials amount = open.number("Amount");
        const Rials owed = user.field("SumMandehEdit").value().number();
        if (line == AccType::Cash) {
            user.onDialog("PardakhtGhabzForm", [&] {
                user.choose("PardakhtTypeCombo", 3);
                user.type("PardakhtCmntEdit", "نذر");
                user.trigger("aSave");
            });
        }
        triggerOn(line, key, "aVosoolGhabz");
        EXPECT_EQ(receipt(line, key).number("PardakhtTypeId"), line == AccType::Cash ? 3 : 1);
        EXPECT_EQ(debits(), QStringList{QString("%1|%2|%3|1|%4")
                                            .arg(int(line))
                                            .arg(open.text("GhabzNo"))
                                            .arg(-amount)
                                            .arg(line == AccType::Cash ? "نذر" : "NULL")});
        EXPECT_EQ(user.field("SumMandehEdit").value().number(), owed - amount);

        user.trigger("aVosoolGhabz");
        EXPECT_EQ(prompts.take(), QStringList{"این قبض قبلا وصول شده است"});
        user.trigger("aUndoVosoolGhabz");
        EXPECT_EQ(debits(), QStringList{});
        EXPECT_EQ(user.field("SumMandehEdit").value().number(), owed);
    }
}

TEST_F(DonorAccount, RefusesWhatTheCreditOrTheStateDoesNotAllow)
{
    const Id key = demo::sampleSubscriptionReceipt();
    const Rials amount = receipt(AccType::Eshterak, key).number("Amount");
    const auto refusal = [&](Outcome outcome) { return outcome ? QString("done") : prompts.take().join('|'); };

    EXPECT_EQ(refusal(payFromCredit(AccType::Eshterak, key)), "امکان وصول از حساب اعتباری وجود ندارد");
    payIn(amount - 1);
    EXPECT_EQ(refusal(payFromCredit(AccType::Eshterak, key)), "موجودی حساب اعتباری برای وصول قبض کافی نیست");
    payIn(1);
    EXPECT_TRUE(payFromCredit(AccType::Eshterak, key));
    EXPECT_EQ(credit::balance(sampleDonor), 0);

    payIn(900'000'000);
    EXPECT_EQ(refusal(payFromCredit(AccType::Cash, demo::draftCashReceipt)), "قبض قابل وصول نیست");
    EXPECT_EQ(refusal(payFromCredit(AccType::Gholak, demo::sampleBoxReceipt())), "");
    EXPECT_EQ(refusal(undoPayment(AccType::Gholak, demo::sampleBoxReceipt())), "");
    EXPECT_EQ(refusal(undoPayment(AccType::Order, demo::sampleOrderReceipt)), "عملیات قابل بازگشت نیست");
    const Id cancelled =
        db::queryValue("SELECT MIN(EshterakGhabzId) FROM EshterakGhabz WHERE EshterakGhabzStateId = 5").number();
    ASSERT_NE(cancelled, 0);
    EXPECT_EQ(refusal(undoPayment(AccType::Eshterak, cancelled)), "عملیات قابل بازگشت نیست");
    EXPECT_EQ(debits().size(), 1);
}

TEST_F(DonorAccount, NoReceiptIsPaidWithoutItsDebit)
{
    payIn(900'000'000);
    db::runNative(db::connection(), "ALTER TABLE Etebary RENAME COLUMN Babat TO Lost");
    expectDatabaseErrors();
    EXPECT_EQ(payFromCredit(AccType::Order, demo::sampleOrderReceipt), Outcome(Outcome::Failed));
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_TRUE(receipt(AccType::Order, demo::sampleOrderReceipt).isNull("VosoolDate"));
}

TEST_F(DonorAccount, TwoComputersCannotSpendOneCredit)
{
    payIn(1000);
    db::update("OrderGhabz", {{"Amount", 1000}}, "OrderGhabzId = 101");
    db::update("ZebhGhabz", {{"Amount", 1000}}, "ZebhGhabzId = 101");
    inProcesses(4, [&](int computer) {
        payFromCredit(computer % 2 ? AccType::Order : AccType::Zebh, 101);
        prompts.take();
    });
    EXPECT_EQ(debits().size(), 1);
    EXPECT_EQ(db::count("vw_AllGhabz", "GhabzID = 101 AND AccTypeId IN (5, 6) AND VosoolDate IS NOT NULL"), 1);
}

TEST_F(DonorAccount, DeletesOnlyMoneyPaidInAndPrintsTheBalance)
{
    payIn(900'000'000);
    ASSERT_TRUE(payFromCredit(AccType::Order, demo::sampleOrderReceipt));
    const QString balance = TLib::StringToPrice(*credit::balance(sampleDonor));
    user.open("PersonDocForm", sampleDonor);
    user.turnTo(4);
    GridDriver movements(user);
    EXPECT_EQ(movements->footerText("ID"), balance);
    user.trigger("APrintAcc");
    reports.takeOne().expectTexts({"مربوط به دهشمند 101 محمد حسینی در سال 1405", balance});

    movements.select(2);
    user.trigger("aDeletePay");
    EXPECT_EQ(prompts.take(), QStringList{"فقط پرداخت های علی الحساب قابل حذف است"});
    movements.select(1);
    prompts.answer(true);
    user.trigger("aDeletePay");
    EXPECT_EQ(prompts.take(), QStringList{"از حذف پرداخت اطمینان دارید؟"});
    EXPECT_EQ(movements.column("EtebaryId"), QStringList{"2"});
}

TEST_F(DonorAccount, AnOlderListDeletesNoDebitThatTookThePayInsNumber)
{
    payIn(900'000'000);
    payIn(1000);
    user.open("PersonDocForm", sampleDonor);
    user.turnTo(4);
    // Meanwhile another computer deletes the second pay-in and pays a receipt, whose debit is given its number.
    ASSERT_TRUE(credit::removePayIn(2));
    ASSERT_TRUE(payFromCredit(AccType::Order, demo::sampleOrderReceipt));
    ASSERT_EQ(rows("SELECT EtebaryId FROM Etebary WHERE BedOrBes = 1"), QStringList{"2"});

    GridDriver movements(user);
    movements.select(2);
    prompts.answer(true);
    user.trigger("aDeletePay");
    EXPECT_EQ(prompts.take(), QStringList({"از حذف پرداخت اطمینان دارید؟", credit::onlyPayInsText}));
    EXPECT_EQ(debits().size(), 1);
    EXPECT_EQ(movements.column("Babat"), QStringList({"پرداخت علی الحساب", "پرداخت قبض تاج گل"}));
}

TEST_F(DonorAccount, FiltersTheReceiptsButSumsThemAll)
{
    user.open("PersonDocForm", sampleDonor);
    user.press("F4");
    GridDriver receipts(user);
    const QString billed = receipts->footerText("Amount");
    user.choose("GhabzStateCombo", "وصول نشده");
    user.type("StartDateEdit", "14050901");
    user.trigger("aGhabzFilter");
    ASSERT_FALSE(receipts->isEmpty());
    EXPECT_EQ(receipts.column("VosoolDate").join(""), "");
    EXPECT_GE(receipts.column("Date").last(), "1405/09/01");
    EXPECT_EQ(user.text("SumBedEdit"), billed);

    user.trigger("aPrintGhabz");
    reports.takeOne().expectTexts({"لیست قبوض دهشمند 101 محمد حسینی", receipts->footerText("Amount")});
    const QString file = installation.folder() + "/receipts.xlsx";
    user.onChoosePath(file);
    user.trigger("aExportExcel");
    EXPECT_EQ(prompts.take(), QStringList{"فایل اکسل با موفقیت ساخته شد"});
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(DonorAccount, TheSummaryNamesTheRolesAndIsEmptyForAnUnknownNumber)
{
    user.open("DonorAccForm", sampleDonor);
    const QRegularExpression inOrder(
        "قبض موردی - مشترک با ش اشتراک 1 .* ریال - تحویل گیرنده قلک به ش 1 .* قبض تاج گل - .* قبض ذبح$");
    EXPECT_TRUE(user.text("RolesLabel").contains(inOrder)) << user.text("RolesLabel").toStdString();
    EXPECT_FALSE(GridDriver(user)->isEmpty());

    user.type("NumberEdit", "77");
    EXPECT_EQ(user.text("FamilyLabel") + user.text("RolesLabel"), "");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
}

} // namespace
