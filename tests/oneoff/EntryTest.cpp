#include "OneOffTest.h"
#include "donors/records/Merge.h"
#include "oneoff/screens/receipt/CashEdit.h"

namespace {

class CashEntry : public OneOffTest {
protected:
    void fillGiftOfMoney()
    {
        user.type("DonorIdEdit", "101");
        user.type("PriceEdit", "1250000");
        user.choose("HesabCombo", 1);
        user.type("BabatCombo", "صدقه");
    }
};

TEST_F(CashEntry, StoresAGiftOfMoneyWithTheDetailsOfItsAccount)
{
    db::execute("UPDATE Person SET Cash = 0");
    const Id next = oneOffLine().nextNumber();
    auto& form = user.open<TCashEditForm>();
    user.type("DonorIdEdit", "101");
    user.type("PriceEdit", "1250000");
    EXPECT_EQ(user.text("Label28"), "يک ميليون و دويست و پنجاه هزار ریال");

    user.choose("HesabCombo", demo::sampleAccount);
    user.onDialog("CashHesabDetailsForm", [&] {
        user.type("control0", "زهرا");
        user.trigger("aSave");
    });
    user.press("Enter");
    user.press("Ctrl+S");

    ASSERT_TRUE(form.result);
    EXPECT_EQ(stored(*form.result, "CashNo, CashStateId, Price, Amount, Babat, HesabId, GirandehId, Year, KalaId"),
              QString("%1|4|1|1250000|حمایت از ایتام|2|1|1405|NULL").arg(next));
    EXPECT_TRUE(stored(*form.result, "Cmnt").startsWith("نام فرزند معنوی: زهرا"));
    EXPECT_EQ(stored(*form.result, "Mobile"), db::find("Person", "PersonId", 101).text("Mobile"));
    EXPECT_EQ(rows("SELECT PersonId FROM Person WHERE Cash = 1"), QStringList{"101"});
}

TEST_F(CashEntry, AGiftOfGoodsReopensWithItsUnitAndCanBecomeMoney)
{
    auto& form = user.open<TCashEditForm>();
    user.type("DonorIdEdit", "101");
    user.choose("PriceRadio", 0);
    user.choose("KalaGroupCombo", 1);
    user.choose("KalaCombo", 1);
    user.type("NumberEdit", "3");
    user.focus("VahedCombo");
    user.press("Down; Down; Down; Down");
    user.choose("HesabCombo2", 4);
    user.type("PriceEdit2", "900000");
    user.press("Ctrl+S");
    ASSERT_TRUE(form.result);
    const Id receipt = *form.result;
    EXPECT_EQ(stored(receipt, "Price, Babat, Number, KalaId, Amount"), "0|تحویل 3 کیلوگرم برنج|3|1|900000");

    user.open<TCashEditForm>({receipt});
    EXPECT_EQ(user.text("VahedCombo"), "کیلوگرم");
    EXPECT_EQ(user.text("KalaCombo"), "برنج");
    user.type("DateEdit", "14060102");
    user.choose("PriceRadio", 1);
    fillGiftOfMoney();
    user.press("Ctrl+S");
    EXPECT_EQ(stored(receipt, "Price, Number, KalaId, Date, Year"), "1|0|NULL|1406/01/02|1405");
}

TEST_F(CashEntry, EditingKeepsWhatTheDonorNoLongerHas)
{
    db::execute("UPDATE Cash SET Tell = '111', Ehdakonandeh = 'ناشناس', Address = '' WHERE CashId = 201");
    const QString columns = "CashNo, Tell, Mobile, Address, Ehdakonandeh, Amount, Babat, HesabId";
    const QString before = stored(201, columns);
    auto& form = user.open<TCashEditForm>({demo::draftCashReceipt});
    user.press("Ctrl+S");
    EXPECT_TRUE(form.result);
    EXPECT_EQ(stored(201, columns), before);
}

TEST_F(CashEntry, AnOlderEntryKeepsAnotherComputersDonorAndAmountAndRefusesToUndoThem)
{
    const QString columns = "PersonId, Amount, AmountCreate, Cmnt";
    auto& commenting = user.open<TCashEditForm>({demo::draftCashReceipt});
    db::execute("UPDATE Cash SET PersonId = 301, Amount = 777000, AmountCreate = 777000 WHERE CashId = 201");
    user.type("CmntEdit", "به دفتر");
    user.press("Ctrl+S");
    EXPECT_TRUE(commenting.result);
    EXPECT_EQ(stored(201, columns), QString("301|777000|777000|به دفتر"));

    auto& correcting = user.open<TCashEditForm>({demo::draftCashReceipt});
    db::execute("UPDATE Cash SET Amount = 888000, AmountCreate = 888000 WHERE CashId = 201");
    user.type("PriceEdit", "999000");
    user.press("Ctrl+S");
    EXPECT_FALSE(correcting.result);
    EXPECT_EQ(prompts.take(), QStringList{"کاربر دیگری پس از باز شدن این فرم «مبلغ» را تغییر داده است و چیزی ذخیره "
                                          "نشد.\nفرم را ببندید و دوباره باز کنید تا تغییر او را ببینید."});
    EXPECT_EQ(user.text("PriceEdit"), "999,000");
    EXPECT_EQ(stored(201, columns), QString("301|888000|888000|به دفتر"));
}

TEST_F(CashEntry, APurposeLeftEmptyTakesTheAccountsNameAtTheSave)
{
    auto& form = user.open<TCashEditForm>();
    user.type("DonorIdEdit", "101");
    user.type("PriceEdit", "1250000");
    user.choose("HesabCombo", 1);
    user.press("Ctrl+S");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(stored(*form.result, "Babat"), db::find("Hesab", "HesabId", 1).text("HesabName"));
}

TEST_F(CashEntry, AGiftOfNoRialsIsRefusedWithAHint)
{
    user.open<TCashEditForm>();
    fillGiftOfMoney();
    user.type("PriceEdit", "000");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"PriceEdit"});
    EXPECT_EQ(user.field("PriceEdit").hintShown(), ZeroAmountText);
    EXPECT_EQ(prompts.take(), QStringList{EntryHasErrorsText});
    EXPECT_EQ(db::count("Cash"), 12);
}

TEST_F(CashEntry, RefusesAnUnknownDonorAndAnImpossibleDate)
{
    user.open<TCashEditForm>();
    fillGiftOfMoney();
    user.type("DonorIdEdit", "999999");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList({"DonorIdEdit", "EhdakonandehEdit"}));
    EXPECT_EQ(prompts.take(), QStringList{EntryHasErrorsText});

    user.type("DonorIdEdit", "101");
    user.type("DateEdit", "14031345");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"تاریخ وارد شده صحیح نمی باشد"});
    EXPECT_EQ(db::count("Cash"), 12);
}

TEST_F(CashEntry, ADonorMergedAwayWhileTheEntryIsOpenIsRefusedOnceAndWhatWasTypedStays)
{
    auto& form = user.open<TCashEditForm>();
    fillGiftOfMoney();
    inProcesses(1, [](int) { EXPECT_TRUE(mergeDonors(301, 101)); });
    user.press("Ctrl+S");
    EXPECT_FALSE(form.result);
    EXPECT_EQ(prompts.take(), QStringList{"دهشمندی به شماره101 وجود ندارد."});
    EXPECT_EQ(user.text("DonorIdEdit") + '|' + user.text("PriceEdit") + '|' + user.text("BabatCombo"),
              "101|1,250,000|صدقه");
    EXPECT_EQ(db::count("Cash"), 12);

    user.type("DonorIdEdit", "301");
    user.press("Ctrl+S");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(stored(*form.result, "PersonId, Amount"), "301|1250000");
}

TEST_F(CashEntry, ANumberOfThisBranchIsNotGivenTwice)
{
    const QString taken = stored(101, "CashNo");
    const QString next = QString::number(oneOffLine().nextNumber());
    auto& form = user.open<TCashEditForm>();
    fillGiftOfMoney();
    user.type("RzEdit1", taken);
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{"شماره وارد شده تکراری است"});
    user.press("F2");
    EXPECT_EQ(user.text("RzEdit1"), next);

    for (const bool takesNext : {false, true}) {
        user.type("RzEdit1", taken);
        prompts.answer(takesNext);
        user.press("Ctrl+S");
        ASSERT_EQ(form.result.has_value(), takesNext);
    }
    EXPECT_EQ(stored(*form.result, "CashNo"), next);
}

TEST_F(CashEntry, AFailedSaveStoresNothingAndCanBeRepeated)
{
    expectDatabaseErrors();
    db::execute("INSERT INTO Girandeh (GirandehId, GirandehName) VALUES (9, 'x')");
    auto& form = user.open<TCashEditForm>();
    fillGiftOfMoney();
    user.choose("GirandehCombo", 9);
    db::execute("DELETE FROM Girandeh WHERE GirandehId = 9");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take().last(), "اشکال در ثبت اطلاعات");
    EXPECT_EQ(db::count("Cash"), 12);

    user.choose("GirandehCombo", 1);
    user.press("Ctrl+S");
    EXPECT_TRUE(form.result);
    EXPECT_EQ(db::count("Cash"), 13);
}

TEST_F(CashEntry, PicksAPurpose)
{
    db::execute("INSERT INTO Babat (BabatId, BabatName) VALUES (0, 'نذر پنهان')");
    user.open<TCashEditForm>();
    user.type("BabatCombo", "نذ");
    user.onDialog("BabatSearchForm", [&] {
        EXPECT_EQ(GridDriver(user).column("BabatName"), QStringList{"نذر"});
        user.press("End; Backspace; Backspace");
        EXPECT_LT(GridDriver(user)->size(), 7);
        user.press("Enter");
        EXPECT_EQ(GridDriver(user)->size(), 7);
        user.type("SearchEdit", "نذ");
        user.press("Down; Enter");
    });
    user.press("Ctrl+F");
    EXPECT_EQ(user.text("BabatCombo"), "نذر");
}

TEST(GoodsPurpose, GivesItsUnitBack)
{
    struct Case {
        const char *purpose, *goods, *unit;
    };
    for (const auto& [purpose, goods, unit] : std::initializer_list<Case>{
             {"تحویل 3 جفت دستکش", "دستکش", "جفت"},
             {"تحویل 3 گونی بزرگ برنج", "برنج", "گونی بزرگ"},
             {"تحويل 3 كيلوگرم شكر", "شکر", "كيلوگرم"},
             {"تحویل 3 دستگاه یخچال", "فریزر", "دستگاه"},
             {"هدیه", "برنج", "عدد"},
         })
        EXPECT_EQ(cash::unitIn(purpose, 3, goods), unit) << purpose;
}

} // namespace
