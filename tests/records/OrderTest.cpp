#include "orders/records/OrderClass.h"
#include "orders/records/OrderGhabzClass.h"
#include "records/ReceiptChecks.h"

#include <limits>

namespace {

class OrderTest : public RecordsTest {
protected:
    static constexpr Id funeral = 101, seventhDay = 201, funeralWithoutSeventhDay = 301;

    OrderTest()
    {
        db::execute("INSERT INTO CeremonyOwner (CeremonyOwnerId) VALUES (101), (201)");
        db::execute("INSERT INTO Ceremony (CeremonyId, CeremonyTypeId, CeremonyOwnerId) "
                    "VALUES (101, 1, 101), (201, 2, 101), (301, 1, 201)");
        db::execute("INSERT INTO Product (ProductId) VALUES (1), (2)");
        db::execute("UPDATE Setting SET SettingValue = '50' WHERE SettingName = 'POrderAutoSendForHaftehPrice'");
        receipt.Add();
        receipt.PersonId = donor;
        receipt.MamorId = agent;
        receipt.Date = "1405/10/05";
        receipt.Peyk = true;
        EXPECT_TRUE(receipt.saveChanges());
    }

    TOrder entry(const QString& giver, Rials price, bool flagged, Id ceremony = funeral) const
    {
        TOrder order;
        order.Add();
        order.OrderGhabzId = receipt.id();
        order.ProductId = 1;
        order.CeremonyId = ceremony;
        order.PersonName = giver;
        order.ProductPrice = price;
        order.SetSendForHafteh(flagged);
        return order;
    }

    TOrder add(const QString& giver, Rials price, bool flagged, Id ceremony = funeral) const
    {
        TOrder order = entry(giver, price, flagged, ceremony);
        EXPECT_TRUE(order.saveChanges());
        return order;
    }

    static QStringList orders(const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM ProductOrder ORDER BY ProductOrderId"));
    }
    static QStringList receipts(const QString& columns = "Amount, AmountCreate, Number")
    {
        return rows(Sql("SELECT " + columns + " FROM OrderGhabz ORDER BY OrderGhabzId"));
    }

    TOrderGhabz receipt;
};

TEST_F(OrderTest, AFlaggedOrderGetsOneCompanionUnderTheNextKey)
{
    TOrder order = entry("A", 1000, true);
    expectAllOrNothing([&] { return order.saveChanges(); });
    ASSERT_TRUE(order.saveChanges());
    EXPECT_EQ(orders("ProductOrderId, CeremonyId, PersonName, ProductPrice, SendForHaftehPrice, ProductOrderStateId"),
              QStringList({"101|101|A|1000|50|4", "201|201|A|0|NULL|0"}));
    EXPECT_EQ(receipts("Amount, AmountCreate, Number, Year"), QStringList{"1050|1050|2|1405"});

    ASSERT_TRUE(receipt.saveChanges()); // it was read before the order existed
    EXPECT_EQ(receipts(), QStringList{"1050|1050|2"});
}

TEST_F(OrderTest, TheFlagNeedsASeventhDayCeremony)
{
    for (const Id ceremony : {funeralWithoutSeventhDay, seventhDay})
        EXPECT_FALSE(add("A", 1000, true, ceremony).SendForHafteh());
    EXPECT_EQ(receipts(), QStringList{"2000|2000|2"});
}

TEST_F(OrderTest, AnEditReachesOnlyTheOrdersOwnCompanion)
{
    TOrder first = add("A", 1000, true);
    TOrder twin = add("A", 1000, true);
    TOrder unflagged = add("A", 1000, false);

    unflagged.PersonName = "C";
    ASSERT_TRUE(unflagged.saveChanges());
    twin.PersonName = "B";
    twin.ProductId = 2;
    ASSERT_TRUE(twin.saveChanges());
    EXPECT_EQ(orders("PersonName, ProductId"), QStringList({"A|1", "A|1", "B|2", "B|2", "C|1"}));

    first.PersonName = "B"; // a new giver and a cleared flag in one save
    first.SetSendForHafteh(false);
    ASSERT_TRUE(first.saveChanges());
    EXPECT_EQ(orders("ProductOrderId, SendForHaftehPrice"),
              QStringList({"101|NULL", "301|50", "401|NULL", "501|NULL"}));
    EXPECT_EQ(receipts(), QStringList{"3050|3050|4"});
}

TEST_F(OrderTest, AnEntryLeftOpenUndoesNoProgressAndChangesNoPaidReceipt)
{
    TOrder order = add("A", 1000, false);
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 2, MamorId = 2");
    ASSERT_TRUE(TOrderGhabz(receipt.id()).LockGhabz() && TOrderGhabz(receipt.id()).EnteghalGhabz(otherAgent));
    ASSERT_TRUE(order.saveChanges() && order.saveChanges() && receipt.saveChanges());
    EXPECT_EQ(orders("ProductOrderStateId, MamorId"), QStringList{"2|2"});
    EXPECT_EQ(receipts("OrderGhabzStateId, MamorId"), QStringList{"1|2"});
    EXPECT_TRUE(receipt.isEditable());
    ASSERT_TRUE(receipt.PrintGhabz());
    EXPECT_FALSE(receipt.isEditable());

    ASSERT_TRUE(receipt.PaidGhabz(payment));
    const QStringList paid = snapshot();
    EXPECT_EQ(order.saveChanges(), Outcome::Refused);
    EXPECT_EQ(order.remove(), Outcome::Refused);
    EXPECT_EQ(entry("B", 1, false).saveChanges(), Outcome::Refused);
    EXPECT_EQ(snapshot(), paid);
}

TEST_F(OrderTest, AnOlderEntryUndoesNoPriceAndTheReceiptFollowsItsOrders)
{
    const TOrder order = add("A", 1000, true);
    TOrder addressing(order.id()), repricing(order.id());
    TOrderGhabz commenting(receipt.id());
    inProcesses(1, [&](int) {
        TOrder newer(order.id());
        newer.Modify();
        newer.ProductPrice = 3000;
        newer.PersonName = "B";
        ASSERT_TRUE(newer.saveChanges());
        TOrderGhabz newerReceipt(receipt.id());
        newerReceipt.Modify();
        newerReceipt.PersonId = otherDonor;
        ASSERT_TRUE(newerReceipt.saveChanges());
    });

    addressing.Modify();
    addressing.ArzeTasliatBe = "خانواده";
    ASSERT_TRUE(addressing.saveChanges());
    EXPECT_EQ(orders("PersonName, ArzeTasliatBe, ProductPrice"), QStringList({"B|خانواده|3000", "B|خانواده|0"}));
    commenting.Modify();
    commenting.Cmnt = "تحویل عصر";
    ASSERT_TRUE(commenting.saveChanges());
    EXPECT_EQ(receipts("PersonId, Amount, AmountCreate, Number, Cmnt"), QStringList{"201|3050|3050|2|تحویل عصر"});

    repricing.Modify();
    repricing.ProductPrice = 2000;
    EXPECT_EQ(repricing.saveChanges(), Outcome::Refused);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«قیمت»")));
    EXPECT_EQ(orders("ProductPrice"), QStringList({"3000", "0"}));
    EXPECT_EQ(receipts(), QStringList{"3050|3050|2"});
}

TEST_F(OrderTest, DeletingAnOrderTakesItsCompanion)
{
    TOrder first = add("A", 1000, true), second = add("B", 2000, true), last = add("C", 4000, true);
    ASSERT_TRUE(first.remove());
    EXPECT_EQ(receipts(), QStringList{"6100|6100|4"});

    ASSERT_TRUE(receipt.PaidGhabz(payment));
    EXPECT_EQ(second.withdraw(), Outcome::Refused); // the ledgers would keep the whole amount
    ASSERT_TRUE(receipt.ReturnGhabz() && second.withdraw() && receipt.PaidGhabz(payment));
    EXPECT_EQ(receipts(), QStringList{"4050|6100|2"});
    EXPECT_EQ(rows("SELECT Amount FROM PersonAcc"), QStringList{"4050"});

    expectAllOrNothing([&] { return last.withdraw(); });
    for (const char* table : {"ProductOrder", "OrderGhabz", "PersonAcc", "MamorAcc"})
        EXPECT_EQ(db::count(table), 0) << table;
}

TEST_F(OrderTest, ASplitGivesEachOrderWithItsCompanionAReceipt)
{
    add("A", 4000, false);
    add("A", 1000, true);
    add("A", 2000, true);
    ASSERT_TRUE(receipt.LockGhabz());
    db::execute("DELETE FROM SMSSend");

    expectAllOrNothing([&] { return receipt.TafkikGhabz(1000); });
    EXPECT_THAT(prompts.take(), testing::Contains("قبض بدرستی تفکیک شد"));
    EXPECT_EQ(receipts("OrderGhabzNo, OrderGhabzStateId, Amount, AmountCreate, Number, MamorId, Peyk"),
              QStringList(
                  {"1|3|0|7100|5|1|1", "1000|1|4000|4000|1|1|0", "1001|1|1050|1050|2|1|0", "1002|1|2050|2050|2|1|0"}));
    EXPECT_EQ(orders("OrderGhabzId"), QStringList({"201", "301", "301", "401", "401"}));
    EXPECT_EQ(receipt.state(), DeliveryState::Cancelled);
}

TEST_F(OrderTest, ASplitDraftGivesDraftsAndEachFinalReceiptRaisesItsMessages)
{
    add("A", 1000, true);
    add("B", 2000, false);
    ASSERT_TRUE(receipt.TafkikGhabz(0));
    EXPECT_EQ(receipts("OrderGhabzNo, OrderGhabzStateId"), QStringList({"1|3", "2|4", "3|4"}));

    ASSERT_TRUE(TOrderGhabz(201).LockGhabz());
    EXPECT_EQ(rows("SELECT ObjectName, ObjectId FROM SMSSend ORDER BY SMSId"),
              QStringList({"OrderGhabz|201", "ProductOrder|101", "ProductOrder|201"}));
}

TEST_F(OrderTest, ARefusedSplitChangesNothing)
{
    const auto expectRefused = [&](Id start, const QString& reason) {
        const QStringList before = snapshot();
        EXPECT_EQ(receipt.TafkikGhabz(start), Outcome::Refused);
        EXPECT_EQ(prompts.take(), QStringList{reason});
        EXPECT_EQ(snapshot(), before);
    };
    add("A", 1000, false);
    expectRefused(0, "قبض دارای فقط یک سفارش است امکان تفکیک وجود ندارد");
    add("B", 1000, false);
    db::insert("OrderGhabz", {{"OrderGhabzId", 102}, {"BranchId", 2}, {"OrderGhabzNo", 1001}, {"PersonId", donor}});
    expectRefused(1000, "قبضی با شماره وارد شده وجود دارد لطفا شماره دیگری وارد کنید");
    ASSERT_TRUE(receipt.PaidGhabz(payment));
    expectRefused(0, "قبوض وصول شده را نمی توان تفکیک کرد");
    ASSERT_TRUE(receipt.ReturnGhabz() && receipt.EbtalGhabz());
    expectRefused(0, "قبوض ابطالی را نمی توان تفکیک کرد");
}

// The receipts that a split makes take the number given and the next ones, one for each order with its companion.
TEST_F(OrderTest, ASplitNeedsFreeNumbersFromTheOneGivenForEachOrderBesidesCompanions)
{
    add("A", 1000, true);
    add("B", 2000, false);
    auto takeNumber = [id = Id(900)](Id number) mutable {
        db::insert("OrderGhabz",
                   {{"OrderGhabzId", ++id}, {"BranchId", 2}, {"OrderGhabzNo", number}, {"PersonId", donor}});
        return id;
    };
    const QStringList before = snapshot();
    const struct {
        Id start, taken;
        QString reason;
    } refused[] = {{1000, 1000, "قبضی با شماره وارد شده وجود دارد لطفا شماره دیگری وارد کنید"},
                   {1000, 1001, "قبضی با شماره وارد شده وجود دارد لطفا شماره دیگری وارد کنید"},
                   {-5, 0, "شماره قبض وارد شده معتبر نیست"},
                   {std::numeric_limits<Id>::max() - 1, 0, "شماره قبض وارد شده معتبر نیست"}};
    for (const auto& [start, taken, reason] : refused) {
        const Id other = taken != 0 ? takeNumber(taken) : 0;
        EXPECT_EQ(receipt.TafkikGhabz(start), Outcome::Refused) << start << ' ' << taken;
        EXPECT_EQ(prompts.take(), QStringList{reason}) << start << ' ' << taken;
        db::execute(Sql("DELETE FROM OrderGhabz WHERE OrderGhabzId = ?", other));
        EXPECT_EQ(snapshot(), before);
    }

    takeNumber(999);
    takeNumber(1002);
    ASSERT_TRUE(receipt.TafkikGhabz(1000));
    EXPECT_EQ(rows("SELECT OrderGhabzNo, Number FROM OrderGhabz WHERE OrderGhabzStateId <> 3 AND BranchId = 1"
                   " ORDER BY OrderGhabzNo"),
              QStringList({"1000|2", "1001|1"}));
}

} // namespace
