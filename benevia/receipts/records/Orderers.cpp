#include "receipts/records/Orderers.h"

#include "donors/records/Lookups.h"

namespace {

Sql ofDonor(Id donor)
{
    return donor == 0 ? allOf({}) : equals("Receipt.PersonId", donor);
}

} // namespace

Sql orderersOf(const DeliveryLine& line, Id donor)
{
    return Sql(QString(R"(
        SELECT Totals.*, Name, Family, FatherName, Tell, Mobile, Address, BranchId,
               TRIM(COALESCE(Name, '') || ' ' || COALESCE(Family, '')) AS PersonFullName
        FROM (SELECT PersonId, COUNT(*) AS %2COUNT, SUM(Amount) AS AmountSUM, MAX(Date) AS DateMax
              FROM %1 Receipt WHERE ? GROUP BY PersonId) Totals
        LEFT JOIN Person ON Person.PersonId = Totals.PersonId
        ORDER BY Totals.PersonId)")
                   .arg(line.table.name, line.keyColumn()),
               ofDonor(donor));
}

Sql receiptsOfOrderer(const DeliveryLine& line, Id donor)
{
    return Sql(QString(R"(
        SELECT Receipt.*, %3Name, PardakhtTypeName, MamorFamily, %4 AS MamorFullName
        FROM %1 Receipt
        LEFT JOIN %3 ON %3.%3Id = Receipt.%3Id
        LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = Receipt.PardakhtTypeId
        LEFT JOIN Mamor ON Mamor.MamorId = Receipt.MamorId
        WHERE ? ORDER BY Receipt.%2)")
                   .arg(line.table.name, line.keyColumn(), line.stateTable(), agentName()),
               ofDonor(donor));
}
