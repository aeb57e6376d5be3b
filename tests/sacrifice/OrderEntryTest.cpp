#include "OrderDeskTest.h"
#include "donors/records/Merge.h"
#include "sacrifice/screens/receipt/ZOrderEdit.h"

using OrderEntry = OrderDeskTest;

TEST_F(OrderEntry, TakesAnOrderWithFeesFromDraftToPaidAndDone)
{
    user.open("ZOrderSettingForm");
    user.type("ZebhForyPriceEdit", "150000");
    user.type("ZebhInPlacePriceEdit", "400000");
    user.trigger("aSave");
    user.press("Esc");

    user.open("ZOrderListForm");
    user.onDialog("ZOrderEditForm", [&] {
        user.type("DonorIdEdit", "101");
        user.tick("ZebhForyCheck");
        user.tick("ZebhInPlaceCheck");
        user.type("NumberEdit", "3"); // after the ticks
        EXPECT_EQ(user.text("ZebhForyPriceLabel"), "450,000");
        user.type("ZebhTimeEdit", "۰۹:۳۰");
        user.tick("DonorAddressCheck");
        user.press("Ctrl+S");
    });
    user.onDialog("ZOrderGhabzDetailsForm", [&] {
        EXPECT_EQ(user.text("Babat"), "قربانی 3 عدد گوسفند به صورت کامل به مبلغ 361,650,000ریال");
        prompts.answer(true);
        user.trigger("aPrint");
        reports.takeOne().expectTexts({"361,650,000", "09:30", "وجه نقد"});
        willPay(user, 2);
        user.trigger("aPaidGhabz");
        user.press("Esc");
    });
    user.trigger("aNewZOrder");
    EXPECT_EQ(GridDriver(user)->currentKey(), next);

    user.turnTo(1);
    GridDriver(user).select(next);
    user.trigger("aStateChange");
    EXPECT_EQ(lastMessage(), "تغییر وضعیت انجام شد");
    EXPECT_EQ(stored(next, "ZebhGhabzStateId, Amount, AmountCreate, ZebhPrice, ZebhInPlacePrice, ZebhFory, ZebhState"),
              "2|361650000|361650000|360000000|1200000|1|1");
    EXPECT_EQ(stored(next, "GhabzTypeId, MonthTypeId, Year, Number, PrintNo"), "7|7|1405|1|1");
    EXPECT_EQ(messages(), QStringList({"ZebhNewGhabz|1301", "ZebhPayGhabz|1301", "ZebhDoneState|1301"}));
}

TEST_F(OrderEntry, StoresMeatAsDoneAndRefusesAQuantityOfZero)
{
    auto& form = user.open<TZOrderEditForm>();
    user.type("DonorIdEdit", "4001");
    user.tick("IsLiveCheck");
    user.choose("VahedCombo", "بسته");
    user.type("WeightOrNumberEdit", "0");
    user.type("SumPriceEdit2", "0");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList{"WeightOrNumberEdit"});
    EXPECT_EQ(lastMessage(), EntryHasErrorsText);

    user.type("WeightOrNumberEdit", "4");
    user.trigger("aSave");
    EXPECT_EQ(form.result, next);
    EXPECT_EQ(stored(next, "Babat, IsLive, ZebhNumber, Weight, ZebhPrice, ZebhState"),
              "تحویل 4 بسته گوشت گوسفند|1|4|NULL|NULL|1");
    EXPECT_TRUE(db::find("Person", "PersonId", 4001).flag("Zebh"));
}

TEST_F(OrderEntry, AShareIsOneAnimalAndNeverAnAghigheh)
{
    user.open<TZOrderEditForm>();
    user.type("NumberEdit", "3");
    user.choose("IsCompleteCombo", "مشارکتی");
    EXPECT_EQ(user.text("SumPriceEdit"), "120,000,000");
    EXPECT_EQ(prompts.take(), QStringList{});

    user.type("NumberEdit", "2");
    EXPECT_EQ(lastMessage(), "تعداد در ذبح مشارکتی باید یک باشد");
    EXPECT_EQ(user.text("NumberEdit"), "1");

    user.choose("ZebhBabatCombo", 1);
    user.focus("IsCompleteCombo");
    user.press("Enter");
    EXPECT_EQ(lastMessage(), "ذبح عقیقه نمی تواند به صورت مشارکتی انجام شود");
    EXPECT_EQ(user.text("IsCompleteCombo"), "کامل");
}

TEST_F(OrderEntry, StoresNothingOfAnOrderThatIsRefusedOrFails)
{
    auto& form = user.open<TZOrderEditForm>();
    user.type("DonorIdEdit", "101");
    user.type("NumberEdit", "0");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList({"NumberEdit", "SumPriceEdit"})); // no animals cost nothing

    user.type("NumberEdit", "1");
    user.type("DatePicker", "14051340");
    user.trigger("aSave");
    EXPECT_EQ(lastMessage(), "تاریخ وارد شده صحیح نمی باشد");

    user.type("DatePicker", "14060105");
    expectDatabaseErrors();
    for (int nth = 1; !form.result; ++nth) {
        ASSERT_EQ(db::count("ZebhGhabz", equals("ZebhGhabzId", next)), 0);
        ASSERT_LT(nth, 50);
        failStatement(nth);
        user.trigger("aSave");
        failStatement(0);
    }
    prompts.take();
    EXPECT_EQ(stored(next, "Date, Year"), "1406/01/05|1406");
}

TEST_F(OrderEntry, ADonorMergedAwayWhileTheOrderIsTakenIsRefusedOnceAndWhatWasTypedStays)
{
    auto& form = user.open<TZOrderEditForm>();
    user.type("DonorIdEdit", "101");
    user.type("NumberEdit", "2");
    inProcesses(1, [](int) { EXPECT_TRUE(mergeDonors(301, 101)); });
    user.trigger("aSave");
    EXPECT_FALSE(form.result);
    EXPECT_EQ(prompts.take(), QStringList{"دهشمندی به شماره101 وجود ندارد."});
    EXPECT_EQ(user.text("DonorIdEdit") + '|' + user.text("NumberEdit"), "101|2");
    EXPECT_EQ(db::count("ZebhGhabz", equals("ZebhGhabzId", next)), 0);
}

TEST_F(OrderEntry, AnEditKeepsTheContactsAndThePurposeAndDropsAnOptionThatWasSwitchedOff)
{
    db::execute("UPDATE Person SET HomeTell = '22334455' WHERE PersonId = 101");
    db::execute("UPDATE ZebhGhabz SET Tell = '22334455' WHERE ZebhGhabzId = 201");
    db::execute("UPDATE ZebhOrder SET ZebhFory = 1, ZebhPrice = 20000000 WHERE ZebhOrderId = 201");
    db::execute("UPDATE ZebhBabat SET ZebhBabatActive = 0 WHERE ZebhBabatId = 2");
    settings::set("ZebhFory", false);

    user.open<TZOrderEditForm>({demo::draftSacrificeReceipt});
    EXPECT_EQ(lastMessage(), "امکان انجام ذبح فوری غیرفعال شده است.");
    user.type("DatePicker", "14060105");
    user.trigger("aSave");
    EXPECT_EQ(lastMessage(), "اطلاعات با موفقیت ویرایش شد");
    EXPECT_EQ(stored(201, "Tell, ZebhFory, Amount, Year, Babat"),
              "22334455|0|20000000|1405|نذر 5 عدد مرغ به صورت کامل");
}

TEST_F(OrderEntry, TheDetailsActOnTheReceiptShownWhateverIsTyped)
{
    const auto state = [](Id receipt) { return stored(receipt, "ZebhGhabzStateId, Amount, MamorId"); };
    const QString other = state(101);
    user.open("ZOrderGhabzDetailsForm", Id(301));
    user.type("GhabzIdEdit", "101");
    prompts.answer(true);
    user.trigger("aReturnGhabz");
    EXPECT_FALSE(db::exists("PersonAcc", "AccTypeId = 6 AND ID = 301"));

    db::execute("UPDATE Mamor SET MOrderCash = 1, Active = 1 WHERE MamorId = 1");
    user.onDialog("ZebhMamorSelectForm", [&] {
        user.press("Down");
        user.trigger("aSelect");
    });
    user.trigger("aEnteghalGhabz");
    EXPECT_EQ(state(301), "1|240000000|1");

    user.type("GhabzIdEdit", "101");
    prompts.answer(true);
    user.trigger("aEbtalGhabz");
    EXPECT_EQ(state(301), "3|0|1");
    EXPECT_EQ(state(101), other);
    user.trigger("aPrint");
    EXPECT_EQ(lastMessage(), "فقط قبوض درحال وصول یا وصول شده را می توان چاپ کرد");
}
