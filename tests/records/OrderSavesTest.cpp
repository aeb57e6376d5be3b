// Orders and their receipt saved from forms, some opened before another computer changed them.

#include "orders/records/OrderClass.h"
#include "orders/records/OrderGhabzClass.h"
#include "records/ReceiptChecks.h"

namespace {

class OrderSaves : public RecordsTest {
protected:
    OrderSaves()
    {
        db::execute("INSERT INTO CeremonyOwner (CeremonyOwnerId) VALUES (101)");
        db::execute("INSERT INTO Ceremony (CeremonyId, CeremonyTypeId, CeremonyOwnerId) "
                    "VALUES (101, 1, 101), (201, 2, 101)");
        db::execute("INSERT INTO Product (ProductId) VALUES (1)");
        receipt.Add();
        receipt.PersonId = donor;
        receipt.MamorId = agent;
        receipt.Date = "1405/10/05";
        EXPECT_TRUE(receipt.saveChanges());
    }

    TOrder add(const QString& giver, Rials price) const
    {
        TOrder order;
        order.Add();
        order.OrderGhabzId = receipt.id();
        order.ProductId = 1;
        order.CeremonyId = 101;
        order.PersonName = giver;
        order.ProductPrice = price;
        EXPECT_TRUE(order.saveChanges());
        return order;
    }

    static QStringList receipts()
    {
        return rows("SELECT OrderGhabzId, Amount FROM OrderGhabz WHERE OrderGhabzStateId <> 3 ORDER BY 1");
    }

    TOrderGhabz receipt;
};

TEST_F(OrderSaves, ANewPriceCountsOnTheReceiptThatHoldsTheOrderNow)
{
    TOrder older = add("A", 1000);
    add("B", 2000);
    inProcesses(1, [&](int) { ASSERT_TRUE(TOrderGhabz(receipt.id()).TafkikGhabz(0)); });
    ASSERT_EQ(receipts(), QStringList({"201|1000", "301|2000"}));

    older.Modify();
    older.ProductPrice = 1500;
    ASSERT_TRUE(older.saveChanges());
    EXPECT_EQ(receipts(), QStringList({"201|1500", "301|2000"}));
}

TEST_F(OrderSaves, AnOrderFlaggedElsewhereKeepsItsOneCompanion)
{
    TOrder older = add("A", 1000);
    inProcesses(1, [&](int) {
        TOrder newer(older.id());
        newer.Modify();
        newer.SetSendForHafteh(true);
        ASSERT_TRUE(newer.saveChanges());
    });
    ASSERT_EQ(db::count("ProductOrder"), 2);

    older.Modify();
    older.ProductPrice = 1500;
    ASSERT_TRUE(older.saveChanges());
    EXPECT_EQ(db::count("ProductOrder"), 2);
}

TEST_F(OrderSaves, AReceiptSavedUnchangedWritesNothingNorNamesItsClerk)
{
    add("A", 1000);
    db::execute("UPDATE OrderGhabz SET EditInfo = 'کاربر دیگر'"); // it would name its clerk as the last to edit
    const QStringList before = snapshot();
    TOrderGhabz unchanged(receipt.id());
    unchanged.Modify();
    ASSERT_TRUE(unchanged.saveChanges());
    EXPECT_EQ(snapshot(), before);
}

} // namespace
