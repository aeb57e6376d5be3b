#include "OrderReceiptTest.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderQueries.h"

namespace {

using OrderReceiptLists = OrderReceiptTest;

TEST_F(OrderReceiptLists, TheBatchPrintCountsDraftsAndLeavesOutVoidReceiptsAndCompanions)
{
    db::execute("UPDATE OrderGhabz SET PrintNo = 0");
    user.open("POrderGhabzOperationForm");
    user.trigger("AFilter");
    GridDriver(user).tick({101, 201, 601});
    user.press("Ctrl+P");
    EXPECT_EQ(rows("SELECT OrderGhabzId, OrderGhabzStateId FROM OrderGhabz WHERE PrintNo = 1 ORDER BY 1"),
              QStringList({"101|1", "201|4"}));
    const auto paper = reports.takeOne();
    paper.expectTexts({"20,000,000", "9,000,000"});
    EXPECT_FALSE(paper.text().contains("هفتم"));
}

// The ceremony of a receipt's print is that of its first priced order, and none where its orders name none.
TEST_F(OrderReceiptLists, EachReceiptOfAPrintNamesTheCeremonyOfItsFirstPricedOrder)
{
    db::execute("UPDATE ProductOrder SET CeremonyId = NULL WHERE OrderGhabzId = 301");
    const db::Table heads = orders::receiptHeads({501, 101, 301});
    EXPECT_EQ(heads.numbers("OrderGhabzId"), (std::vector<qint64>{101, 301, 501}));
    for (const db::Row& head : heads) {
        const Id receipt = head.number("OrderGhabzId");
        const QString priced = ordersOf(receipt, "CeremonyId, CASE WHEN ProductPrice <> 0 THEN 1 ELSE 0 END")
                                   .filter(QRegularExpression("\\|1$"))
                                   .value(0);
        const db::Row ceremony = ceremonies::read(priced.section('|', 0, 0).toLongLong());
        for (const char* column :
             {"CeremonyTypeName", "CeremonyOwnerName", "CeremonyDate", "PlaceName", "CeremonyGroupName"})
            EXPECT_EQ(head.text(column), ceremony.text(column)) << receipt << ' ' << column;
        EXPECT_EQ(head.isNull("CeremonyTypeName"), receipt == 301);
    }
}

TEST_F(OrderReceiptLists, TheSearchFindsPricedOrdersByStatePriceAndOwner)
{
    user.open("POrderSearchForm");
    const auto found = [this](const char* column) {
        user.press("Ctrl+S");
        return GridDriver(user).column(column);
    };
    EXPECT_EQ(found("ProductOrderId").size(), 12);
    user.tick("StateCheck");
    EXPECT_EQ(found("POrderStateStr"), QStringList(6, "انجام نشده"));

    user.tick("PriceCheck");
    user.type("PriceStartEdit", "10000000");
    EXPECT_EQ(found("ProductPrice"), QStringList(2, "15,000,000"));
    user.type("PriceEndEdit", "100");
    EXPECT_EQ(found("ProductOrderId").size(), 6);
    EXPECT_EQ(prompts.take(), QStringList{"مقدار آغازین نباید بزرگتر از مقدار پایانی باشد"});

    user.tick("PriceCheck", false);
    user.tick("OwnerCheck");
    EXPECT_EQ(found("ProductOrderId"), QStringList{});
    EXPECT_EQ(user.info(), "هیچ مورد منطبقی یافت نشد");
}

TEST_F(OrderReceiptLists, AnUntickedFilterKeepsItsInputAndTheSearchWaitsForEnter)
{
    user.open("POrderGhabzOperationForm");
    GridDriver list(user);
    user.type("SearchEdit", stored(201, "OrderGhabzNo"));
    EXPECT_TRUE(list->isEmpty());
    user.press("Enter");
    EXPECT_EQ(list.column("OrderGhabzId"), QStringList{"201"});
    user.type("SearchEdit", "");

    user.tick("AmountCheck");
    user.choose("AmountCombo", 4);
    user.type("AmountStartEdit", "9000000");
    user.type("AmountEndEdit", "15000000");
    user.tick("AmountCheck", false);
    EXPECT_FALSE(user.field("AmountCombo").isEnabled());
    user.trigger("AFilter");
    EXPECT_EQ(list->size(), 8);
    user.tick("AmountCheck");
    user.trigger("AFilter");
    EXPECT_EQ(list.column("Amount"), QStringList({"14,000,000", "11,000,000"}));
}

TEST_F(OrderReceiptLists, ABatchGoesOnPastAReceiptThatRefuses)
{
    user.open("POrderGhabzOperationForm");
    user.trigger("AFilter");
    GridDriver list(user);
    const auto run = [&](const QString& action) {
        prompts.answer(true);
        user.trigger(action);
        return prompts.take().mid(1);
    };

    list.tick({201, 101});
    willFill(
        "OrderMamorSelectForm", [this] { user.choose("Combo", 4); }, "aSelect");
    EXPECT_EQ(run("aEnteghalGhabz"), QStringList({"فقط قبوض درحال وصول را می توان به مامور انتقال داد",
                                                  "از 2 قبض، 1 قبض انجام شد و 1 قبض انجام نشد"}));
    list.tick({101});
    willFill("PardakhtGhabzForm", [this] { user.choose("PardakhtTypeCombo", 2); });
    EXPECT_EQ(run("aPaidGhabz"), QStringList{"وضعیت قبوض به پرداخت شده تغییر کرد"});
    EXPECT_EQ(rows("SELECT MamorId, Amount FROM MamorAcc WHERE AccTypeId = 5 AND ID = 101"), QStringList{"4|20000000"});

    list.tick({101, 201});
    EXPECT_EQ(run("aEbtalGhabz"),
              QStringList({"قبوض وصول شده را نمی توان باطل کرد", "از 2 قبض، 1 قبض انجام شد و 1 قبض انجام نشد"}));
    EXPECT_EQ(list.column("Amount").mid(0, 2), QStringList({"20,000,000", "0"}));
}

TEST_F(OrderReceiptLists, TheOrderersLeadToADonorsReceiptsAndProducts)
{
    user.open("POrdererListForm");
    GridDriver orderers(user);
    orderers.select(101);
    user.onDialog("DonorPOrderListForm", [this] {
        EXPECT_EQ(GridDriver(user).column("ProductOrderId"), QStringList({"101", "201", "301", "401", "1101"}));
        user.press("Esc");
    });
    user.trigger("aDonorPOrders");

    user.onDialog("OrdererGhabzListForm", [this] {
        user.onDialog("OrderGhabzDetailsForm", [this] {
            prompts.answer(true);
            user.press("F3; Esc");
        });
        user.trigger("aDetails");
        EXPECT_EQ(GridDriver(user).column("OrderGhabzStateName").first(), "ابطال شده");
        user.press("Esc");
    });
    user.trigger("aDonorGhabzs");
    EXPECT_EQ(orderers.column("OrderGhabzIdCOUNT").first(), "3");
    EXPECT_EQ(orderers.column("AmountSUM").first(), "16,000,000");
    EXPECT_EQ(prompts.take().size(), 1);
}

} // namespace
