#include "OrderDeskTest.h"

namespace {

class OrderCatalogue : public OrderDeskTest {
protected:
    /// Changes the price of a sheep from 100, and answers what the subscriptions that paid 10, 90, 100 and 150, and
    /// a paused one that paid 100, pay afterwards.
    QString reprice(const QString& price, std::initializer_list<bool> answers)
    {
        db::execute("UPDATE BabatAnimal SET BabatAnimalPrice = 100 WHERE BabatAnimalId = 1");
        for (Id subscription = 0; const Rials paid : {10, 90, 100, 150, 100})
            db::update("ZebhEshterak", {{"AnimalTypeId", 1}, {"ZebhPrice", paid}},
                       equals("ZebhEshterakId", ++subscription));
        user.open("ZebhPriceEditForm", Id(1));
        user.type("PriceEdit", price);
        willAnswer(answers);
        user.trigger("aSave");
        EXPECT_EQ(prompts.take().size(), qsizetype(answers.size()));
        return rows("SELECT ZebhPrice FROM ZebhEshterak ORDER BY ZebhEshterakId").join(' ');
    }
};

} // namespace

TEST_F(OrderCatalogue, ANewPriceBringsTheActiveSubscriptionsAlong)
{
    EXPECT_EQ(reprice("120", {true, true, false}), "10 90 120 170 100");
    EXPECT_EQ(reprice("120", {true, false, true, true}), "30 110 120 120 100");
    EXPECT_EQ(reprice("110", {false, true, true}), "20 100 110 150 100");   // 90 + 10 is not taken for the old price
    EXPECT_EQ(reprice("80", {true, true, true, true}), "80 70 80 130 100"); // 10 - 20 would be negative
    EXPECT_EQ(reprice("100", {}), "10 90 100 150 100");
}

TEST_F(OrderCatalogue, RefusesAZeroADuplicateAndAnUnfitAghigheh)
{
    const qint64 prices = db::count("BabatAnimal");
    user.open("ZebhPriceEditForm");
    user.type("PriceEdit", "0");
    user.trigger("aSave");
    EXPECT_EQ(lastMessage(), "اطلاعات ورودی اشکال دارد");
    user.type("PriceEdit", "5");
    user.trigger("aSave");
    EXPECT_EQ(lastMessage(), "برای این نوع ذبح و دام قبلا قیمت ثبت شده است");
    user.choose("AnimalCombo", 4);
    user.choose("ZebhBabatCombo", 1);
    EXPECT_EQ(lastMessage(), "عقیقه فقط میتواند از نوع گوسفند،گاو یا شتر باشد");
    EXPECT_EQ(user.text("AnimalCombo"), "");
    EXPECT_EQ(db::count("BabatAnimal"), prices);
}

TEST_F(OrderCatalogue, TheBuiltInPurposesCanOnlyBeSwitchedOff)
{
    user.open("ZebhBabatListForm");
    for (const Id purpose : {0, 1}) {
        GridDriver(user).select(purpose);
        user.trigger("aDelete");
        EXPECT_EQ(lastMessage(), "این نوع ذبح قابل حذف نمیباشد");
        user.trigger("aEdit");
        EXPECT_FALSE(user.canTrigger("aSave"));
    }
    user.trigger("aState");
    EXPECT_EQ(GridDriver(user).column("ZebhBabatActive"), QStringList({"فعال", "غير فعال", "فعال"}));
}

TEST_F(OrderCatalogue, AnOptionThatIsSwitchedOffKeepsItsFee)
{
    settings::set("ZebhForyPrice", 150000);
    user.open("ZOrderSettingForm");
    user.type("ZebhForyPriceEdit", "7");
    user.tick("ZebhForyCheck", false);
    user.trigger("aSave");
    EXPECT_EQ(settings::text("ZebhForyPrice"), "150000");
    user.press("Esc");

    user.open("ZOrderEditForm");
    EXPECT_FALSE(user.field("ZebhForyCheck").isEnabled());
    EXPECT_TRUE(user.field("ZebhInPlaceCheck").isEnabled());
}

TEST_F(OrderCatalogue, APriceKeepsAPurposeAndAnAnimalThatWereSwitchedOff)
{
    db::execute("UPDATE ZebhBabat SET ZebhBabatActive = 0 WHERE ZebhBabatId = 0");
    db::execute("UPDATE AnimalType SET AnimalTypeActive = 0 WHERE AnimalTypeId = 1");
    EXPECT_EQ(reprice("120", {false, false}), "10 90 120 150 100");
}

TEST_F(OrderCatalogue, FeesAreNotStoredWhenOneIsAbsurdOrItsRowIsGone)
{
    user.open("ZOrderSettingForm");
    user.type("ZebhInPlacePriceEdit", "5");
    user.type("ZebhForyPriceEdit", "999999999999999999");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList{"ZebhForyPriceEdit"});

    db::execute("DELETE FROM Setting WHERE SettingName = 'ZebhForyPrice'");
    user.press("Esc");
    user.open("ZOrderSettingForm");
    user.type("ZebhInPlacePriceEdit", "5");
    user.type("ZebhForyPriceEdit", "7");
    user.trigger("aSave");
    EXPECT_EQ(lastMessage(), "این ردیف دیگر وجود ندارد.");
    EXPECT_EQ(settings::text("ZebhInPlacePrice"), "0");
}
