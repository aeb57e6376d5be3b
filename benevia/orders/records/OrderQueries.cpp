#include "orders/records/OrderQueries.h"

#include "core/NumberToString.h"
#include "core/SolarUtl.h"
#include "core/Text.h"
#include "donors/records/Lookups.h"
#include "donors/records/Names.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderClass.h"
#include "orders/records/ReceiptOrders.h"
#include "receipts/records/DeliveryLine.h"

namespace orders {
namespace {

const Sql ceremonyColumns = "Ceremony.CeremonyTypeId, CeremonyTypeName, Ceremony.CeremonyOwnerId, CeremonyOwnerName, "
                            "CeremonyDate, CeremonyTime, Ceremony.PlaceId, PlaceName, PlaceAddress, "
                            "Ceremony.CeremonyGroupId, CeremonyGroupName";

const Sql receiptsWithNames =
    "OrderGhabz LEFT JOIN Person ON Person.PersonId = OrderGhabz.PersonId "
    "LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = OrderGhabz.PardakhtTypeId "
    "LEFT JOIN OrderGhabzState ON OrderGhabzState.OrderGhabzStateId = OrderGhabz.OrderGhabzStateId";

Sql fullNameIn(const QString& table)
{
    return Sql(nameAndFamily(table));
}

Sql unsortedProducts(const Sql& where)
{
    const Sql agent(agentName());
    return Sql("SELECT ProductOrder.*, ProductOrderStateName, OrderGhabzNo, OrderGhabz.Date, OrderGhabz.Year, "
               "OrderGhabz.OrderGhabzStateId, OrderGhabz.PersonId, Person.Name, Person.Family, Person.Mobile, "
               "? AS DonorFullName, ProductName, Product.ProductTypeId, ProductTypeName, ?, ? AS Mamor, "
               "? AS MamorErsal, "
               "CASE WHEN COALESCE(Ceremony.CeremonyTypeId, 0) <> ? THEN '-' "
               "WHEN SendForHafteh <> 0 THEN 'بله' ELSE 'خير' END AS SendForHaftehStr, "
               "CASE WHEN ? THEN 'انجام شده' ELSE 'انجام نشده' END AS POrderStateStr "
               "FROM ProductOrder JOIN OrderGhabz ON OrderGhabz.OrderGhabzId = ProductOrder.OrderGhabzId "
               "LEFT JOIN Person ON Person.PersonId = OrderGhabz.PersonId "
               "LEFT JOIN ProductOrderState "
               "ON ProductOrderState.ProductOrderStateId = ProductOrder.ProductOrderStateId "
               "LEFT JOIN Mamor ON Mamor.MamorId = ProductOrder.MamorId "
               "LEFT JOIN Product ON Product.ProductId = ProductOrder.ProductId "
               "LEFT JOIN ProductType ON ProductType.ProductTypeId = Product.ProductTypeId "
               "LEFT JOIN Ceremony ON Ceremony.CeremonyId = ProductOrder.CeremonyId ? WHERE ?",
               fullNameIn("Person"), ceremonyColumns, agent, agent, CeremonyKind::Main, finished(), ceremonies::joins(),
               where);
}

} // namespace

Sql products(const Sql& where)
{
    return unsortedProducts(where) + "ORDER BY ProductOrderId";
}

db::Table withPrintTexts(const db::Table& products)
{
    return products
        .withColumn("ProductPriceStr",
                    [](const db::Row& row) { return TLib::StringToPrice(row.number("ProductPrice")); })
        .withColumn("CeremonyDay", [](const db::Row& row) { return TLib::DayOfWeek(row.text("CeremonyDate")); });
}

Sql summary(const Sql& where)
{
    const Sql others = "CeremonyOwnerName, PlaceName, CeremonyTypeName, ProductTypeName, ProductName, Mamor";
    return Sql("SELECT CeremonyDate, CeremonyTime, ?, COUNT(*) AS SumProduct FROM (?) Ordered "
               "GROUP BY CeremonyDate, CeremonyTime, ? ORDER BY CeremonyDate, COALESCE(CeremonyTime, ''), ?",
               others, unsortedProducts(where), others, others);
}

Sql priced()
{
    return "ProductOrder.ProductPrice <> 0";
}

Sql onLiveReceipt()
{
    return Sql("OrderGhabz.OrderGhabzStateId IN (?, ?)", DeliveryState::InCollection, DeliveryState::Paid);
}

Sql finished()
{
    using enum ProductOrderState;
    return Sql("ProductOrder.ProductOrderStateId IN (?, ?, ?)", Installed, Sent, Returned);
}

Sql receipts(const Sql& where)
{
    return Sql("SELECT OrderGhabz.*, ? AS DonorFullName, OrderGhabzStateName, PardakhtTypeName FROM ? WHERE ? "
               "ORDER BY OrderGhabzId DESC",
               fullNameIn("Person"), receiptsWithNames, where);
}

Sql receiptsInFull(const Sql& where)
{
    return Sql("SELECT OrderGhabz.*, Person.Name, Person.Family, ? AS PersonFullName, OrderGhabzStateName, "
               "PardakhtTypeName, NahveSefareshName, BranchName, ? AS Mamor, ? AS [User], ? AS VosoolUser FROM ? "
               "LEFT JOIN NahveSefaresh ON NahveSefaresh.NahveSefareshId = OrderGhabz.NahveSefareshId "
               "LEFT JOIN Branch ON Branch.BranchId = OrderGhabz.BranchId "
               "LEFT JOIN Mamor ON Mamor.MamorId = OrderGhabz.MamorId "
               "LEFT JOIN Users Issuer ON Issuer.UserId = OrderGhabz.UserId "
               "LEFT JOIN Users Collector ON Collector.UserId = OrderGhabz.VosoolUserId "
               "WHERE ? ORDER BY OrderGhabzId",
               fullNameIn("Person"), Sql(agentName()), fullNameIn("Issuer"), fullNameIn("Collector"), receiptsWithNames,
               where);
}

db::Table receiptHeads(const std::vector<Id>& receipts, const Sql& among)
{
    const Sql own("FROM ProductOrder WHERE ?", allOf({"ProductOrder.OrderGhabzId = OrderGhabz.OrderGhabzId", among}));
    const Sql giver("SELECT PersonName ? ORDER BY ? LIMIT 1", own, alphabetical("PersonName"));
    const Sql ceremony(
        "SELECT ProductOrder.CeremonyId ? ORDER BY CASE WHEN ? THEN 0 ELSE 1 END, ProductOrderId LIMIT 1", own,
        priced());
    const db::Table heads =
        db::query(Sql("SELECT OrderGhabz.*, (?) AS Ehdakonandeh, (?) AS PrintedCeremonyId FROM (?) OrderGhabz"
                      " ORDER BY OrderGhabz.OrderGhabzId",
                      giver, ceremony, receiptsInFull(Sql("OrderGhabzId IN (?)", listOf(receipts)))));
    // The ceremonies by their keys, on their own, and their owners one by one: a server would read all of either to
    // find a few by a key that a subquery chooses, or to hash them.
    const db::Table ceremonies =
        db::query(Sql("SELECT Ceremony.CeremonyId, Ceremony.CeremonyTypeId, CeremonyTypeName, Ceremony.CeremonyOwnerId,"
                      " (SELECT CeremonyOwnerName FROM CeremonyOwner WHERE CeremonyOwnerId = Ceremony.CeremonyOwnerId)"
                      " AS CeremonyOwnerName, CeremonyDate, CeremonyTime, Ceremony.PlaceId, PlaceName, PlaceAddress,"
                      " Ceremony.CeremonyGroupId, CeremonyGroupName FROM Ceremony"
                      " LEFT JOIN CeremonyType ON CeremonyType.CeremonyTypeId = Ceremony.CeremonyTypeId"
                      " LEFT JOIN Place ON Place.PlaceId = Ceremony.PlaceId"
                      " LEFT JOIN CeremonyGroup ON CeremonyGroup.CeremonyGroupId = Ceremony.CeremonyGroupId"
                      " WHERE Ceremony.CeremonyId IN (?)",
                      listOf(heads.numbers("PrintedCeremonyId"))));
    QHash<Id, db::Row> ceremonyOf;
    for (const db::Row& held : ceremonies)
        ceremonyOf.insert(held.number("CeremonyId"), held);
    db::Table rows = heads;
    for (const QString& column : ceremonies.columns().mid(1))
        rows = rows.withColumn(
            column, [&](const db::Row& head) { return ceremonyOf.value(head.number("PrintedCeremonyId"))[column]; });
    return rows.withColumn("AmountFarsiStr", [](const db::Row& row) { return NumberToWords(row.number("Amount")); });
}

Sql channels()
{
    return lookups::namesOf("NahveSefaresh");
}

Sql productTypes()
{
    return lookups::namesOf("ProductType");
}

Sql productStates()
{
    return lookups::namesOf("ProductOrderState");
}

Sql ceremonyTypes()
{
    return lookups::namesOf("CeremonyType");
}

} // namespace orders
