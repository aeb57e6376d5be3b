#include "OneOffTest.h"
#include "receipts/records/Orderers.h"

namespace {

class CashOperations : public OneOffTest {
protected:
    CashOperations() { user.open("CashOperationForm"); }

    QString found()
    {
        user.trigger("Filter");
        return GridDriver(user).column("CashId").join(' ');
    }
    void runBatch(const QString& action, const std::vector<Value>& receipts)
    {
        GridDriver(user).tick(receipts);
        prompts.take();
        prompts.answer(true);
        user.trigger(action);
    }
};

TEST_F(CashOperations, FiltersByAgentAccountAndKind)
{
    user.tick("MamorCheck");
    EXPECT_EQ(found(), "201 301 401 601 801 1001 1201");
    user.tick("HesabCheck");
    user.choose("HesabCombo", 1);
    user.choose("HesabNotCombo", "نباشد");
    EXPECT_EQ(found(), "301 601 1001");
    user.tick("PriceCheck");
    EXPECT_EQ(found(), "301");
}

TEST_F(CashOperations, ComparesAmountsAndDates)
{
    user.turnTo(1, "FilterTabs");
    user.tick("AmountCheck");
    user.choose("AmountCombo", 2);
    user.type("AmountStartEdit", "4500000");
    EXPECT_EQ(found(), "401 801");
    user.choose("AmountCombo", 4);
    user.type("AmountEndEdit", "8000000");
    EXPECT_EQ(found(), "201 701 1201");

    db::execute("UPDATE Cash SET VosoolDate = '' WHERE CashId = 701");
    user.tick("VosoolDateCheck");
    user.choose("VosoolDateCombo", 2);
    user.type("VosoolDateStartEdit", "14100101");
    EXPECT_EQ(found(), "1201");

    user.type("VosoolDateStartEdit", "141013");
    user.trigger("Filter");
    EXPECT_TRUE(prompts.take().value(0).startsWith("امکان جستجو وجود ندارد."));
}

TEST_F(CashOperations, BatchesGoOnPastARefusedReceipt)
{
    found();
    runBatch("aEbtalGhabz", {401, 701});
    EXPECT_EQ(prompts.take().mid(1),
              QStringList({"قبوض وصول شده را نمی توان باطل کرد", "از 2 قبض، 1 قبض انجام شد و 1 قبض انجام نشد"}));

    willTransferTo(4);
    runBatch("aEnteghalGhabz", {201, 101});
    willPay(user, 2);
    runBatch("aPaidGhabz", {301, 101, 201});
    EXPECT_EQ(prompts.take().mid(1),
              QStringList({"فقط قبوض درحال وصول را می توان پرداخت کرد", "از 3 قبض، 2 قبض انجام شد و 1 قبض انجام نشد"}));

    EXPECT_EQ(rows("SELECT CashStateId, MamorId FROM Cash WHERE CashId IN (101, 201, 401, 701) ORDER BY CashId"),
              QStringList({"2|4", "2|NULL", "2|NULL", "3|4"}));
    EXPECT_EQ(posted("MamorAcc", 101) + posted("PersonAcc", 201) + posted("PersonAcc", 301),
              QStringList({"25000000", "5000000", "10000000"}));
}

TEST_F(CashOperations, ACancelledPickerChangesNothing)
{
    found();
    willLeave("CashMamorSelectForm");
    runBatch("aEnteghalGhabz", {101});
    EXPECT_EQ(GridDriver(user)->tickedCount(), 1);

    willLeave("PardakhtGhabzForm");
    runBatch("aPaidGhabz", {});
    EXPECT_EQ(prompts.take().mid(1), QStringList{"نحوه پرداخت انتخاب نشده است"});
    EXPECT_EQ(GridDriver(user)->tickedCount(), 0);
    EXPECT_EQ(stored(101, "CashStateId, MamorId"), "1|1");
}

TEST_F(CashOperations, PrintsTheTickedReceiptsWithoutCounting)
{
    found();
    const QStringList counts = rows("SELECT PrintNo FROM Cash ORDER BY CashId");
    GridDriver(user).tick({101, 401});
    user.trigger("aPrintPakat");
    reports.takeOne().expectTexts({stored(101, "Ehdakonandeh"), stored(401, "Ehdakonandeh")});

    user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
    user.trigger("Print2");
    reports.takeOne().expectTexts({"لیست قبوض موردی", "28,000,000"});
    EXPECT_EQ(rows("SELECT PrintNo FROM Cash ORDER BY CashId"), counts);
}

TEST_F(CashOperations, MessagesAndTagsTheDonorsOfTheTickedReceipts)
{
    db::execute("DELETE FROM SMSSend");
    db::execute("DELETE FROM PersonTag");
    found();
    GridDriver(user).tick({101, 401});
    user.onDialog("SMSMessageForm", [&] {
        user.type("Message", "سپاس");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_EQ(rows("SELECT PersonId, ObjectId FROM SMSSend ORDER BY SMSId"), QStringList({"101|101", "201|401"}));

    user.onDialog("TagSelectForm", [&] {
        user.choose("Combo", 1);
        user.trigger("aSelect");
    });
    runBatch("aTagInsert", {101, 201, 401});
    EXPECT_EQ(rows("SELECT PersonId FROM PersonTag ORDER BY 1"), QStringList({"101", "201"}));
    user.tick("DonorTagCheck");
    user.choose("DonorTagCombo", 1);
    EXPECT_EQ(found(), "101 201 301 401");
}

using CashLists = OneOffTest;

TEST_F(CashLists, TheListOpensOnTheUsersReceiptsOfToday)
{
    db::execute("UPDATE Cash SET UserId = CASE WHEN CashId = 401 THEN 2 ELSE 1 END");
    user.open("CashListForm");
    EXPECT_EQ(GridDriver(user).column("CashId"), QStringList({"601", "501", "201", "101"}));
    user.tick("UserCheck", false);
    user.tick("DateCheck", false);
    user.trigger("Refresh");
    EXPECT_EQ(GridDriver(user)->size(), 12);
}

TEST_F(CashLists, ADonorsReceiptsAreSummedAndPrinted)
{
    user.open("PayerListForm");
    GridDriver(user).select(demo::sampleDonor);
    user.onDialog("DonorCashListForm", [&] {
        GridDriver list(user);
        EXPECT_EQ(list->footerText("Amount"), "40,000,000");
        EXPECT_EQ(list->footerText("CashStateName"), "25,000,000");
        user.trigger("APrint");
        reports.takeOne().expectTexts({"جمع صفحه به ريال : 40,000,000", "تعداد : 3"});
        user.tick("InCollectionCheck");
        EXPECT_EQ(list.column("CashId"), QStringList{"101"});
        user.press("Esc");
    });
    user.trigger("AShowGhabz");

    user.open("DonorCashListForm");
    EXPECT_EQ(user.text("DonorIdEdit"), "101");
}

TEST_F(CashLists, TheDonorsKeysWorkFromTheList)
{
    user.open("DonorCashListForm", Id(demo::sampleDonor));
    GridDriver(user).select(301);
    willLeave("PersonEditForm");
    user.press("Ctrl+E");
    willLeave("DonorAccForm");
    user.press("Ctrl+Enter");
}

TEST_F(CashLists, OrderersAreSummedOverEveryState)
{
    const db::Row donor = db::queryRow(orderersOf(oneOffLine(), demo::sampleDonor));
    EXPECT_EQ(donor.number("CashIdCOUNT"), 3);
    EXPECT_EQ(donor.number("AmountSUM"), 40'000'000);
    EXPECT_EQ(db::query(orderersOf(oneOffLine(), 0)).size(), 10);
    EXPECT_EQ(db::query(receiptsOfOrderer(oneOffLine(), demo::sampleDonor)).texts("CashStateName"),
              QStringList({"درحال وصول", "پیش نویس", "وصول شده"}));
}

TEST_F(CashLists, NewGoodsJoinTheCurrentGroupAndGoodsInUseStay)
{
    expectDatabaseErrors();
    user.open("KalaForm");
    GridDriver(user, "GroupGrid").select(2);
    user.trigger("aNew");
    user.type("KalaName", "فرش");
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT KalaId, KalaGroupId FROM Kala WHERE KalaName = 'فرش'"), QStringList{"6|2"});

    GridDriver(user, "Grid").select(3);
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_TRUE(prompts.take().last().startsWith("امکان حذف ردیف مورد نظر وجود ندارد."));
}

} // namespace
