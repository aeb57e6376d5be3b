#include "OrderReceiptTest.h"
#include "orders/screens/entry/AddProductToOrder.h"
#include "orders/screens/entry/OrderEdit.h"

namespace {

class OrderEntry : public OrderReceiptTest {
protected:
    static constexpr Id newReceipt = 901;

    OrderEntry() { db::remove("Etebary", "1 = 1"); }

    void pickCeremony(Id ceremony)
    {
        user.onDialog("CeremonySearchForm", [=, this] { GridDriver(user).doubleClick(ceremony); });
        user.focus("CeremonyCombo");
        user.press("Ctrl+F");
    }
    void addProduct(const QString& giver, bool seventhDay = false)
    {
        willFill("AddProductToOrderForm", [=, this] {
            user.type("EhdakonandehEdit", giver);
            user.tick("SendForHaftehCheck", seventhDay);
        });
        user.press("F1");
    }
    TOrderEditForm& beginOrder()
    {
        auto& form = user.open<TOrderEditForm>();
        user.type("DonorIdEdit", "401");
        pickCeremony(101);
        return form;
    }
};

TEST_F(OrderEntry, TakesSeveralProductsAndKeepsCompanionsAndTotalsInStep)
{
    const auto& form = beginOrder();
    addProduct("الف", true);
    EXPECT_EQ(stored(newReceipt, "OrderGhabzStateId, Amount, Number"), "4|15500000|2");
    GridDriver list(user);
    EXPECT_EQ(list.column("SendForHaftehStr"), QStringList({"بله", "-"}));

    willAnswer("ب");
    prompts.answer(true);
    user.press("F4");
    EXPECT_EQ(user.text("SendForHaftehPriceLabel"), "1,000,000");
    EXPECT_EQ(user.text("GhabzAmountLabel"), "31,000,000");

    list->setCurrentLine(0);
    prompts.answer(true);
    user.press("F3");
    addProduct("ج");
    user.focus("Grid");
    user.press("Enter");
    EXPECT_EQ(user.focused(), "CmntEdit");
    user.press("Enter");
    EXPECT_EQ(user.focused(), "aSave");
    user.press("Ctrl+S");

    EXPECT_EQ(form.result, newReceipt);
    EXPECT_EQ(ordersOf(newReceipt, "PersonName, CeremonyId, ProductPrice"),
              QStringList({"ب|101|15000000", "ب|201|0", "ج|101|15000000"}));
    EXPECT_EQ(stored(newReceipt, "Amount, AmountCreate, Number, NahveSefareshId"), "30500000|30500000|3|1");
    EXPECT_TRUE(stored(newReceipt, "Babat").startsWith("ختم * "));
    EXPECT_TRUE(stored(newReceipt, "Babat").endsWith("*ساعت14:00-16:00"));
    EXPECT_EQ(rows("SELECT [Order] FROM Person WHERE PersonId = 401"), QStringList{"1"});
    EXPECT_EQ(logOf(newReceipt),
              QStringList({"استند جدید ثبت شد", "استند کپی شد", "استند حذف شد", "استند جدید ثبت شد"}));
    EXPECT_EQ(prompts.take(), QStringList({"سفارش ثبت شود؟", "از حذف این محصول اطمینان دارید؟"}));
}

TEST_F(OrderEntry, AnAbandonedOrEmptyOrderLeavesNothing)
{
    const auto& abandoned = beginOrder();
    addProduct("الف", true);
    prompts.answer(true);
    user.press("Esc");
    EXPECT_FALSE(abandoned.result);
    EXPECT_EQ(stored(newReceipt, "OrderGhabzId"), "");

    const auto& empty = beginOrder();
    user.onDialog("AddProductToOrderForm", [this] { user.press("Esc"); });
    user.press("F1");
    EXPECT_EQ(stored(newReceipt, "Amount"), "0");
    prompts.answer(true);
    user.press("Ctrl+S");
    EXPECT_FALSE(empty.result);
    EXPECT_EQ(stored(newReceipt, "OrderGhabzId"), "");
    EXPECT_EQ(prompts.take(), QStringList({"از ثبت این سفارش انصراف میدهید؟",
                                           "محصولی برای این سفارش نصب نشده است\nاین قبض حذف خواهد شد"}));
}

TEST_F(OrderEntry, GivingUpDoesNotUndoAPaymentMadeElsewhere)
{
    const auto& form = beginOrder();
    addProduct("الف");
    ASSERT_TRUE(TOrderGhabz(newReceipt).PaidGhabz({1, {}, 1, "1405/10/05"}));
    prompts.answer(true);
    user.press("Esc");
    EXPECT_EQ(prompts.take().last(), " قبض قابل ویرایش نیست");
    EXPECT_EQ(form.result, newReceipt);
    EXPECT_EQ(stored(newReceipt, "OrderGhabzStateId, Number"), "2|1");
    EXPECT_TRUE(db::exists("PersonAcc", Sql("AccTypeId = 5 AND ID = ?", newReceipt)));
}

TEST_F(OrderEntry, AProductOpenedBeforeAnotherComputerRepricedItKeepsThatPrice)
{
    const TAddProductToOrderForm::Input order301{
        .AddProductOrderId = 301, .AddProductGhabzId = 101, .AddProductCeremonyId = 101};
    const Sql price = "SELECT ProductPrice FROM ProductOrder WHERE ProductOrderId = 301";
    auto& renaming = user.open<TAddProductToOrderForm>(order301);
    db::execute("UPDATE ProductOrder SET ProductPrice = 777000 WHERE ProductOrderId = 301");
    user.type("EhdakonandehEdit", "الف");
    user.trigger("aSave");
    EXPECT_TRUE(renaming.result);
    EXPECT_EQ(rows(Sql("SELECT PersonName, ProductPrice FROM ProductOrder WHERE ProductOrderId = 301")),
              QStringList{"الف|777000"});
    EXPECT_EQ(stored(101, "Amount"), QString::number(ReceiptOrders(101).total()));

    auto& repricing = user.open<TAddProductToOrderForm>(order301);
    db::execute("UPDATE ProductOrder SET ProductPrice = 888000 WHERE ProductOrderId = 301");
    user.type("ProductPriceEdit", "999000");
    user.trigger("aSave");
    EXPECT_FALSE(repricing.result);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«قیمت»")));
    EXPECT_EQ(user.text("ProductPriceEdit"), "999,000");
    EXPECT_EQ(rows(price), QStringList{"888000"});
}

TEST_F(OrderEntry, AReceiptPrintedMeanwhileIsNoLongerChanged)
{
    user.open<TOrderEditForm>({101, true});
    const QString before = stored(101, "Amount, Number");
    ASSERT_TRUE(TOrderGhabz(101).PrintGhabz()); // at another computer

    user.onDialog("AddProductToOrderForm", [this] {
        user.type("EhdakonandehEdit", "الف");
        user.trigger("aSave");
        EXPECT_THAT(prompts.take(), testing::Contains(" قبض قابل ویرایش نیست"));
        EXPECT_EQ(user.text("EhdakonandehEdit"), "الف");
        user.press("Esc");
    });
    user.press("F1");
    EXPECT_EQ(stored(101, "Amount, Number"), before);
    user.press("Ctrl+S");
    EXPECT_THAT(prompts.take(), testing::Contains(" قبض قابل ویرایش نیست"));
    EXPECT_EQ(stored(101, "Amount, Number, PrintNo"), before + "|1");
}

TEST_F(OrderEntry, ACopyForAReceiptPaidMeanwhileIsRefusedOnce)
{
    user.open<TOrderEditForm>({101, true});
    const QStringList before = ordersOf(101, "ProductOrderId");
    inProcesses(1, [](int) { EXPECT_TRUE(TOrderGhabz(101).PaidGhabz({1, {}, 1, "1405/10/05"})); });
    willAnswer("سومی");
    prompts.answer(true);
    user.press("F4");
    EXPECT_EQ(prompts.take(), QStringList({"سفارش ثبت شود؟", " قبض قابل ویرایش نیست"}));
    EXPECT_EQ(ordersOf(101, "ProductOrderId"), before);
}

TEST_F(OrderEntry, ACompanionStaysWithItsOrderWhenEditedAndTakesTheFeeAlongWhenDeleted)
{
    beginOrder();
    addProduct("الف", true);
    addProduct("ب", true);
    GridDriver list(user);
    list->setCurrentLine(1);
    willFill("AddProductToOrderForm", [this] { user.type("EhdakonandehEdit", "ج"); });
    user.press("F2");
    for (const int line : {0, 1}) { // the first order, then the companion of the second
        list->setCurrentLine(line);
        prompts.answer(true);
        user.press("F3");
    }
    EXPECT_EQ(ordersOf(newReceipt, "PersonName, SendForHafteh"), QStringList{"ب|0"});
    EXPECT_EQ(stored(newReceipt, "Amount, Number"), "15000000|1");
    EXPECT_EQ(prompts.take().size(), 2);
}

TEST_F(OrderEntry, OnlyAnExistingReceiptAnnouncesEachProduct)
{
    db::remove("SMSSend", "1 = 1");
    db::execute("UPDATE SMSAuto SET Active = 1");
    beginOrder();
    addProduct("الف");
    user.press("Ctrl+S");
    EXPECT_EQ(db::count("SMSSend"), 0);

    user.open<TOrderEditForm>({newReceipt, true});
    addProduct("دومی");
    willAnswer("سومی");
    prompts.answer(true);
    user.press("F4");
    EXPECT_EQ(rows("SELECT ObjectId FROM SMSSend WHERE ObjectName = 'ProductOrder' ORDER BY SMSId"),
              ordersOf(newReceipt, "ProductOrderId").mid(1));
    // Only the copy's is sent at once, and finds no gateway here.
    EXPECT_EQ(prompts.take().filter("نشانی سرویس").size(), 1);
}

TEST_F(OrderEntry, NeedsItsHeadAndAFreeNumberAlsoWhenSaving)
{
    user.open<TOrderEditForm>();
    EXPECT_FALSE(user.canTrigger("aEditProduct"));
    user.press("F2; F1");
    EXPECT_EQ(prompts.take(), QStringList({"هیچ محصولی وجود ندارد", "ابتدا مشخصات قبض را تکميل نماييد"}));

    user.type("DonorIdEdit", "401");
    pickCeremony(101);
    addProduct("الف");
    const QString own = user.text("GhabzNoEdit");
    user.type("GhabzNoEdit", stored(101, "OrderGhabzNo"));
    prompts.answer(false);
    user.press("Ctrl+S");
    EXPECT_EQ(user.focused(), "GhabzNoEdit");
    EXPECT_EQ(stored(newReceipt, "OrderGhabzNo"), own);
    EXPECT_EQ(prompts.take().size(), 1);

    user.press("F2; Ctrl+S");
    EXPECT_EQ(stored(newReceipt, "OrderGhabzNo").toInt(), own.toInt() + 1);
    EXPECT_EQ(prompts.take(), QStringList{});
}

TEST_F(OrderEntry, ChangesFromTheDetailsSendPreparedOrdersBack)
{
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 0 WHERE OrderGhabzId = 101");
    db::execute("UPDATE Product SET ProductState = 0 WHERE ProductId = 1");
    user.open<TOrderEditForm>({101, true});
    willFill("AddProductToOrderForm", [this] { user.type("EhdakonandehEdit", "الف"); });
    user.press("F2");
    EXPECT_EQ(ordersOf(101, "PersonName, ProductId, ProductOrderStateId").mid(0, 2),
              QStringList({"الف|1|4", "الف|1|0"}));
    EXPECT_TRUE(ordersOf(101, "OldProductOrderStateStr")[0].contains("، تغییر فیلد اهدا کننده: از "));

    pickCeremony(301);
    user.press("Ctrl+S");
    EXPECT_EQ(ordersOf(101, "CeremonyId, ProductOrderStateId"), QStringList({"301|4", "201|0", "301|4"}));
    const QStringList histories = ordersOf(101, "OldProductOrderStateStr");
    EXPECT_FALSE(histories[0].contains("فیلد مراسم"));
    EXPECT_TRUE(histories[2].contains("، تغییر فیلد مراسم: از ختم*"));
    EXPECT_EQ(logOf(101).size(), 2);
}

TEST_F(OrderEntry, ACompanionThatComesFirstDoesNotGiveTheReceiptItsCeremony)
{
    db::execute("UPDATE ProductOrder SET ProductOrderId = 1 WHERE ProductOrderId = 201");
    const QString contacts = stored(101, "Tell, Mobile, Address");
    user.open<TOrderEditForm>({101, true});
    user.press("Ctrl+S");
    EXPECT_EQ(ordersOf(101, "CeremonyId"), QStringList({"201", "101", "101"}));
    EXPECT_TRUE(stored(101, "Babat").startsWith("ختم*"));
    EXPECT_EQ(stored(101, "Tell, Mobile, Address"), contacts);
    EXPECT_EQ(logOf(101), QStringList{});
}

TEST_F(OrderEntry, OffersWhatSuitsTheCeremonyAndWarnsOfAKnownGiver)
{
    beginOrder();
    addProduct("برادران الف");
    user.onDialog("AddProductToOrderForm", [this] {
        EXPECT_EQ(static_cast<ComboField&>(user.field("ProductTypeCombo")).choices().size(), 2);
        user.type("EhdakonandehEdit", "الف");
        user.choose("ProductTypeCombo", 12);
        EXPECT_EQ(user.text("ProductPriceEdit"), "5,000,000");
        user.press("Ctrl+S");
    });
    user.press("F1");
    EXPECT_EQ(prompts.take().filter("قبلا این اهدا کننده").size(), 1);
    EXPECT_EQ(stored(newReceipt, "Amount"), "20000000");
}

} // namespace
