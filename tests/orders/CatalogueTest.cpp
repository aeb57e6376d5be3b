#include "OrderReceiptTest.h"
#include "orders/records/OrderLib.h"
#include "orders/screens/catalogue/ProductEdit.h"

namespace {

using ProductCatalogue = OrderReceiptTest;

TEST_F(ProductCatalogue, OnlyAProductWithoutOrdersIsDeleted)
{
    user.open("ProductListForm");
    prompts.answer(true);
    user.press("Ctrl+D");
    EXPECT_EQ(prompts.take().last(), "امکان حذف وجود ندارد.");

    willFill("ProductEditForm", [this] {
        user.type("ProductName", "سبد");
        user.choose("ProductTypeId", 12);
        user.type("Price", "3000000000");
        user.type("OrderId", "7");
    });
    user.press("Ctrl+N; Ctrl+S");
    EXPECT_EQ(rows("SELECT ProductId, Price, ProductState FROM Product WHERE OrderId = 7"),
              QStringList{"6|3000000000|0"});

    prompts.answer(true);
    user.press("Ctrl+D");
    EXPECT_EQ(db::count("Product"), 5);
    EXPECT_EQ(prompts.take(), QStringList({"تغییر وضعیت انجام شد", "از حذف این محصول اطمینان دارید؟"}));
}

TEST_F(ProductCatalogue, AnEntryKeepsAPriceChangedElsewhereMeanwhileAndRefusesToUndoIt)
{
    const Sql stored = "SELECT ProductName, Price FROM Product WHERE ProductId = 1";
    auto& renaming = user.open<TProductEditForm>({1});
    db::execute("UPDATE Product SET Price = 700000 WHERE ProductId = 1");
    user.type("ProductName", "سبد");
    user.trigger("aSave");
    EXPECT_TRUE(renaming.result);
    EXPECT_EQ(rows(stored), QStringList{"سبد|700000"});

    auto& repricing = user.open<TProductEditForm>({1});
    db::execute("UPDATE Product SET Price = 800000 WHERE ProductId = 1");
    user.type("Price", "900000");
    user.trigger("aSave");
    EXPECT_FALSE(repricing.result);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«قیمت»")));
    EXPECT_EQ(rows(stored), QStringList{"سبد|800000"});
}

TEST_F(ProductCatalogue, TheKeysOfAnEmptyListSayThatItIsEmpty)
{
    db::remove("ProductOrder", "1 = 1");
    db::remove("Product", "1 = 1");
    user.open("ProductListForm");
    user.press("Ctrl+E; Ctrl+D; Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList(2, "هیچ محصولی وجود ندارد"));
}

TEST_F(ProductCatalogue, TheFeeIsStoredAsDigitsAndMayBeEmpty)
{
    user.open("OrderSettingForm");
    user.tick("POrderAutoCreateHaftehCeremony");
    user.type("POrderAutoSendForHaftehPrice", "1250000");
    user.trigger("aSave");
    EXPECT_EQ(settings::text("POrderAutoCreateHaftehCeremony"), "1");
    EXPECT_EQ(settings::text("POrderAutoSendForHaftehPrice"), "1250000");
    EXPECT_EQ(user.info(), "تغییرات با موفقیت ثبت شد");

    user.type("POrderAutoSendForHaftehPrice", "");
    EXPECT_EQ(user.info(), "");
    user.trigger("aSave");
    EXPECT_EQ(ReadAutoSendForHaftehPrice(), 0);
}

} // namespace
