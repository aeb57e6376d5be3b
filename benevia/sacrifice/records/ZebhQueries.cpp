#include "sacrifice/records/ZebhQueries.h"

#include "core/NumberToString.h"
#include "core/Text.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/records/Names.h"

namespace zebh {

Sql receipts(const Sql& where, const Sql& order)
{
    return Sql(QString(R"(
        SELECT ZebhGhabz.*, BranchName, ZebhGhabzStateName, PardakhtTypeName, GhabzTypeName, MonthTypeName, StreetName,
               Person.Name, Person.Family, %1 AS PersonFullName, MamorName, MamorFamily, %2 AS MamorFullName,
               %3 AS UserFullName, %4 AS VosoolUserFullName,
               ZebhOrderId, ZebhOrder.ZebhBabatId, ZebhBabatName, ZebhOrder.AnimalTypeId, AnimalTypeName, IsLive,
               IsComplete, ZebhFory, ZebhPrice, ZebhNumber, ZebhOrder.Weight, ZebhState, ZebhInPlace, ZebhInPlacePrice,
               ZebhDate, ZebhTime, ZebhAddress, ZebhOrder.MamorSabtId,
               (SELECT COALESCE(MIN(CASE WHEN Own.GhabzTypeId = ZebhGhabz.GhabzTypeId THEN Own.ZebhEshterakId END),
                                MIN(Own.ZebhEshterakId))
                FROM ZebhEshterak Own WHERE Own.PersonId = ZebhGhabz.PersonId) AS ZebhEshterakId
        FROM ZebhGhabz
        LEFT JOIN ZebhOrder ON ZebhOrder.ZebhGhabzId = ZebhGhabz.ZebhGhabzId
        LEFT JOIN ZebhBabat ON ZebhBabat.ZebhBabatId = ZebhOrder.ZebhBabatId
        LEFT JOIN AnimalType ON AnimalType.AnimalTypeId = ZebhOrder.AnimalTypeId
        LEFT JOIN Branch ON Branch.BranchId = ZebhGhabz.BranchId
        LEFT JOIN Person ON Person.PersonId = ZebhGhabz.PersonId
        LEFT JOIN ZebhGhabzState ON ZebhGhabzState.ZebhGhabzStateId = ZebhGhabz.ZebhGhabzStateId
        LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = ZebhGhabz.PardakhtTypeId
        LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = ZebhGhabz.GhabzTypeId
        LEFT JOIN MonthType ON MonthType.MonthTypeId = ZebhGhabz.MonthTypeId
        LEFT JOIN Street ON Street.StreetId = ZebhGhabz.StreetId
        LEFT JOIN Mamor ON Mamor.MamorId = ZebhGhabz.MamorId
        LEFT JOIN Users Issuer ON Issuer.UserId = ZebhGhabz.UserId
        LEFT JOIN Users Collector ON Collector.UserId = ZebhGhabz.VosoolUserId
        WHERE ? ORDER BY ?)")
                   .arg(nameAndFamily("Person"), agentName(), nameAndFamily("Issuer"), nameAndFamily("Collector")),
               where, order);
}

Sql orders(const Sql& where)
{
    return receipts(allOf({"ZebhOrder.ZebhOrderId IS NOT NULL", where}), "ZebhOrder.ZebhOrderId");
}

db::Table withPrintTexts(const db::Table& receipts, const QString& meat)
{
    return receipts
        .withColumn("AmountStr", [](const db::Row& row) { return TLib::StringToPrice(row.number("Amount")); })
        .withColumn("AmountFarsiStr", [](const db::Row& row) { return NumberToWords(row.number("Amount")); })
        .withColumn("ReceiveMethod", [&](const db::Row& row) { return row.flag("IsLive") ? meat : "وجه نقد"; })
        .withColumn("MosharekatMethod", [](const db::Row& row) { return row.flag("IsComplete") ? "کامل" : "مشارکتي"; });
}

db::Table withTitledNames(const db::Table& receipts)
{
    // One read serves the donors of all the rows.
    QHash<Id, QString> names;
    for (const db::Row& donor : donors::readEach(receipts.numbers("PersonId")))
        names.insert(donor.number("PersonId"), donors::titledName(donor));
    return receipts.withColumn("PersonFullName", [names](const db::Row& row) {
        return names.value(row.number("PersonId"), donors::titledName(db::Row()));
    });
}

} // namespace zebh
