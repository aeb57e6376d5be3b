#include "orders/records/ReceiptOrders.h"

#include <algorithm>

Id seventhDayCeremonyOf(Id ceremony)
{
    return db::queryValue(Sql("SELECT MIN(Seventh.CeremonyId) FROM Ceremony Main "
                              "JOIN Ceremony Seventh ON Seventh.CeremonyOwnerId = Main.CeremonyOwnerId "
                              "WHERE Main.CeremonyId = ? AND Main.CeremonyTypeId = ? AND Seventh.CeremonyTypeId = ?",
                              ceremony, CeremonyKind::Main, CeremonyKind::SeventhDay))
        .number();
}

ReceiptOrders::ReceiptOrders(Id OrderGhabzId)
    : rows_(db::query(Sql("SELECT ProductOrder.*, Ceremony.CeremonyTypeId FROM ProductOrder "
                          "LEFT JOIN Ceremony ON Ceremony.CeremonyId = ProductOrder.CeremonyId "
                          "WHERE OrderGhabzId = ? ORDER BY ProductOrderId",
                          OrderGhabzId)))
{
    pairBy({"PersonName", "ProductId", "ArzeTasliatBe"}); // twins that differ in the addressee each get their own
    pairBy({"PersonName", "ProductId"});
    pairBy({}); // a companion that was edited by itself still belongs to its order
}

void ReceiptOrders::pairBy(std::initializer_list<const char*> sharedColumns)
{
    for (const db::Row& order : rows_) {
        const Id key = order.number("ProductOrderId");
        if (!order.flag("SendForHafteh") || companions_.contains(key))
            continue;
        for (const db::Row& other : rows_) {
            const auto same = [&](const char* column) { return order.text(column) == other.text(column); };
            const Id otherKey = other.number("ProductOrderId");
            if (couldBeCompanion(other) && std::ranges::all_of(sharedColumns, same) && !isCompanion(otherKey)) {
                companions_[key] = otherKey;
                break;
            }
        }
    }
}

Id ReceiptOrders::companionOf(Id order) const
{
    const auto pair = companions_.find(order);
    return pair == companions_.end() ? 0 : pair->second;
}

Id ReceiptOrders::orderOf(Id companion) const
{
    const auto pair = std::ranges::find_if(companions_, [&](const auto& one) { return one.second == companion; });
    return pair == companions_.end() ? 0 : pair->first;
}

bool ReceiptOrders::couldBeCompanion(const db::Row& order)
{
    return !order.flag("SendForHafteh") && order.number("ProductPrice") == 0 &&
           order.as<CeremonyKind>("CeremonyTypeId") == CeremonyKind::SeventhDay;
}

Id ReceiptOrders::ceremony() const
{
    const db::Table own = rows_.filtered(std::not_fn(couldBeCompanion));
    return (own.isEmpty() ? rows_ : own)[0].number("CeremonyId");
}

db::Columns ReceiptOrders::receiptTotals() const
{
    return {{"Amount", total()}, {"AmountCreate", total()}, {"Number", rows_.size()}};
}

Rials ReceiptOrders::chargeOf(const db::Row& order)
{
    return order.number("ProductPrice") + (order.flag("SendForHafteh") ? order.number("SendForHaftehPrice") : 0);
}
