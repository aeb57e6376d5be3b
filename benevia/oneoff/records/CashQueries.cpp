#include "oneoff/records/CashQueries.h"

#include "core/NumberToString.h"
#include "core/Text.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/records/Names.h"
#include "receipts/records/DeliveryLine.h"

namespace cash {

Sql receipts(const Sql& where, const Sql& order)
{
    return Sql(QString(R"(
        SELECT Cash.*, BranchName, HesabName, PardakhtTypeName, GirandehName, CashStateName, KalaName, KalaGroupName,
               Person.Name AS DonorName, Person.Family AS DonorFamily, %1 AS DonorStr,
               Issuer.Name AS KarbarName, Issuer.Family AS KarbarFamily, %2 AS KarbarStr, %3 AS VosoolUser,
               MamorName, MamorFamily, %4 AS MamorStr,
               CASE WHEN Cash.Price = 0 THEN 'غیرنقدی' ELSE 'نقدی' END AS PriceStr
        FROM Cash
        LEFT JOIN Branch ON Branch.BranchId = Cash.BranchId
        LEFT JOIN Person ON Person.PersonId = Cash.PersonId
        LEFT JOIN Hesab ON Hesab.HesabId = Cash.HesabId
        LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = Cash.PardakhtTypeId
        LEFT JOIN Girandeh ON Girandeh.GirandehId = Cash.GirandehId
        LEFT JOIN CashState ON CashState.CashStateId = Cash.CashStateId
        LEFT JOIN Users Issuer ON Issuer.UserId = Cash.UserId
        LEFT JOIN Users Collector ON Collector.UserId = Cash.VosoolUserId
        LEFT JOIN Mamor ON Mamor.MamorId = Cash.MamorId
        LEFT JOIN Kala ON Kala.KalaId = Cash.KalaId
        LEFT JOIN KalaGroup ON KalaGroup.KalaGroupId = Kala.KalaGroupId
        WHERE ? ORDER BY ?)")
                   .arg(nameAndFamily("Person"), nameAndFamily("Issuer"), nameAndFamily("Collector"), agentName()),
               where, order);
}

db::Table withAmountTexts(const db::Table& receipts)
{
    return receipts
        .withColumn("AmountStr", [](const db::Row& row) { return TLib::StringToPrice(row.number("Amount")); })
        .withColumn("AmountFarsiStr", [](const db::Row& row) { return NumberToWords(row.number("Amount")); });
}

Rials amountInCollection(const db::Table& receipts)
{
    return receipts
        .filtered(
            [](const db::Row& row) { return row.as<DeliveryState>("CashStateId") == DeliveryState::InCollection; })
        .sum("Amount");
}

Sql payers()
{
    return donors::byFamily("Cash = 1").readingWhole("Person", "every donor who gives one-off gifts, in Persian order");
}

void clearSelected()
{
    db::update("Cash", {{"Selected", 0}}, "Selected <> 0");
}

Sql accounts()
{
    return lookups::namesOf("Hesab");
}

Sql accountsByName()
{
    return lookups::namesByName("Hesab");
}

Sql receivers()
{
    return lookups::namesOf("Girandeh");
}

Sql goodsGroups()
{
    return lookups::namesByName("KalaGroup");
}

Sql goodsOf(Id group)
{
    return lookups::namesByName("Kala", equals("KalaGroupId", group));
}

} // namespace cash
