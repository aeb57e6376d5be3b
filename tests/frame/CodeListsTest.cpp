#include "frame/screens/CashHesabDetails.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class CodeListsTest : public UiTest {
protected:
    void typeCodes(const QString& kol, const QString& moien, const QString& tafsily)
    {
        user.onDialog("GetHesabForm", [&] {
            user.type("Kol", kol);
            user.type("Moien", moien);
            user.type("Tafsily", tafsily);
            user.trigger("aSave");
        });
        user.trigger("aGetHesab");
    }
};

TEST_F(CodeListsTest, ABranchIsAddedRenamedAndDeletedFromTheKeyboard)
{
    user.open("BranchListForm");
    GridDriver list(user);
    user.press("Ctrl+N; Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"BranchName"});
    EXPECT_FALSE(user.canTrigger("ADelete"));
    user.type("شمال");
    user.press("Enter");
    EXPECT_EQ(user.info(), "اطلاعات ذخیره شد.");
    EXPECT_EQ(list->currentKey(), 2);

    user.press("Ctrl+E");
    user.type("غرب");
    user.press("Alt+Backspace; Ctrl+E");
    EXPECT_EQ(user.text("BranchName"), "شمال");
    user.type("جنوب");
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT * FROM Branch WHERE BranchId > 1"), QStringList{"2|جنوب"});

    prompts.answer(true);
    user.press("Ctrl+Del");
    EXPECT_EQ(prompts.take(), QStringList{"آیا از حذف مطمئن هستید؟"});
    EXPECT_EQ(user.info(), "یک ردیف حذف شد.");
    EXPECT_EQ(list.column("BranchId"), QStringList{"1"});
}

TEST_F(CodeListsTest, ARowThatWasDeletedElsewhereIsNotReportedAsSaved)
{
    db::insert("Branch", {{"BranchId", 2}, {"BranchName", "شمال"}});
    user.open("BranchListForm");
    GridDriver(user).doubleClick(2);
    db::remove("Branch", "BranchId = 2");
    user.type("جنوب");
    user.press("Enter");
    EXPECT_EQ(user.info(), "این ردیف دیگر وجود ندارد.");
    EXPECT_EQ(user.text("BranchName"), "جنوب");
}

TEST_F(CodeListsTest, AnEntryKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    db::execute("INSERT INTO Hesab (HesabId) VALUES (1)");
    db::insert("HesabDetail", {{"HesabDetailId", 1}, {"HesabId", 1}, {"HesabDetailName", "نام"}, {"DetailTypeId", 2}});
    const Sql stored = "SELECT HesabDetailName, DetailTypeId, DefaultValue FROM HesabDetail WHERE HesabDetailId = 1";
    user.open("HesabDetailForm");
    GridDriver(user, "Grid").doubleClick(1);
    db::execute("UPDATE HesabDetail SET DetailTypeId = 6 WHERE HesabDetailId = 1");
    user.type("DefaultValue", "12");
    user.press("Ctrl+S");
    EXPECT_EQ(rows(stored), QStringList{"نام|6|12"});

    GridDriver(user, "Grid").doubleClick(1);
    db::execute("UPDATE HesabDetail SET DefaultValue = '13' WHERE HesabDetailId = 1");
    user.type("DefaultValue", "14");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ذخیره نشد\nکاربر دیگری پس از باز شدن این فرم «مقدار پيشفرض» را "
                                          "تغییر داده است و چیزی ذخیره نشد.\nفرم را ببندید و دوباره باز کنید تا "
                                          "تغییر او را ببینید."});
    EXPECT_EQ(user.text("DefaultValue"), "14");
    EXPECT_EQ(rows(stored), QStringList{"نام|6|13"});
}

TEST_F(CodeListsTest, APaymentMethodNeedsOneCodeAndAnAccountAllThree)
{
    user.open("PardakhtTypeForm");
    typeCodes("5", "0", "7");
    typeCodes("0", "1", "1");
    EXPECT_EQ(rows("SELECT Kol, Moien, Tafsily FROM PardakhtType"), QStringList{"5|0|7"});

    db::insert("Hesab", {{"HesabId", 1}});
    user.open("HesabListForm");
    typeCodes("1", "2", "3");
    typeCodes("5", "0", "7");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"1||3|2|1"});
}

TEST_F(CodeListsTest, AccountCodesKeepWhatAnotherComputerChangedMeanwhileAndRefuseToUndoIt)
{
    db::insert("Hesab", {{"HesabId", 1}, {"Kol", 1}, {"Moien", 2}, {"Tafsily", 3}});
    const Sql stored = "SELECT Kol, Moien, Tafsily FROM Hesab WHERE HesabId = 1";
    user.open("HesabListForm");
    const auto typeCodesMeanwhile = [&](const QString& theirs, const QString& moien) {
        user.onDialog("GetHesabForm", [&] {
            inProcesses(1, [&](int) { db::execute(Sql(theirs)); });
            user.type("Moien", moien);
            user.type("Tafsily", "7");
            user.trigger("aSave");
        });
        user.trigger("aGetHesab");
    };
    typeCodesMeanwhile("UPDATE Hesab SET Moien = 5 WHERE HesabId = 1", "2");
    EXPECT_EQ(rows(stored), QStringList{"1|5|7"});
    typeCodesMeanwhile("UPDATE Hesab SET Moien = 8 WHERE HesabId = 1", "6");
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«حساب معین»")));
    EXPECT_EQ(rows(stored), QStringList{"1|8|7"});
}

TEST_F(CodeListsTest, TheMethodOfCreditPaymentsIsNotDeleted)
{
    user.open("PardakhtTypeForm");
    user.trigger("ADelete");
    EXPECT_TRUE(prompts.take().value(0).contains("اعتباری"));
    EXPECT_EQ(db::count("PardakhtType"), 1);
}

TEST_F(CodeListsTest, BuiltInAndUsedAccountsAreNotDeleted)
{
    expectDatabaseErrors();
    db::execute("INSERT INTO Hesab (HesabId) VALUES (0), (1)");
    db::insert("HesabDetail", {{"HesabDetailId", 1}, {"HesabId", 1}});
    user.open("HesabListForm");
    user.press("Del; Ctrl+E");
    EXPECT_EQ(prompts.take(), QStringList({"این حساب سیستمی است و نمی توان آن را حذف کرد",
                                           "این حساب سیستمی است و نمی توان آن را ویرایش کرد"}));
    prompts.answer(true);
    user.press("Down; Del");
    EXPECT_TRUE(prompts.take().last().startsWith("امکان حذف ردیف مورد نظر وجود ندارد. شرح خطا:\n"));
    EXPECT_EQ(db::count("Hesab"), 2);
}

TEST_F(CodeListsTest, DetailsBelongToTheCurrentAccountAndAreAskedInOrder)
{
    db::execute("INSERT INTO Hesab (HesabId) VALUES (1), (2)");
    user.open("HesabDetailForm");
    GridDriver(user, "Accounts").select(2);
    for (const auto& [name, kind] : {std::pair{"Date", 6}, {"Paid", 7}, {"No", 2}}) {
        user.press("Ins");
        user.type(name);
        user.choose("DetailTypeId", kind);
        user.press("Ctrl+S");
    }
    GridDriver(user, "Accounts").select(1);
    EXPECT_TRUE(GridDriver(user, "Grid")->isEmpty());

    auto& dialog = user.open<TCashHesabDetailsForm>({2});
    user.trigger("aSave");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات بدرستی وارد نشده است"});
    user.type("12");
    user.trigger("aSave");
    ASSERT_TRUE(dialog.result);
    EXPECT_EQ(dialog.result->CashHesabDetailsText, "Date: 1405/10/05 - Paid بلي - No: 12");
}

} // namespace
