#include "agents/records/Emptiers.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/records/Placements.h"
#include "receipts/records/PeriodValues.h"

namespace emptiers {
namespace {

db::Table boxes(const Sql& standing, const Sql& receipts)
{
    const Sql rows(R"(SELECT GholakTakhliehTypeId, GholakTakhliehTypeName, Number, COALESCE(Total, 0) AS SumAmount,
                             COALESCE(Smallest, 0) AS MinAmount, COALESCE(Largest, 0) AS MaxAmount,
                             COALESCE(Total / NULLIF(Amounts, 0), 0) AS AvgAmount
                      FROM (SELECT GholakTakhliehTypeId, COUNT(*) AS Number FROM GholakPerson
                            WHERE Hazf = 0 AND ? GROUP BY GholakTakhliehTypeId) Standing
                      LEFT JOIN (SELECT GholakTakhliehTypeId, CAST(SUM(Amount) AS BIGINT) AS Total,
                                        MIN(Amount) AS Smallest, MAX(Amount) AS Largest, COUNT(Amount) AS Amounts
                                 FROM GholakGhabz WHERE ? GROUP BY GholakTakhliehTypeId) Receipts
                           USING (GholakTakhliehTypeId)
                      LEFT JOIN GholakTakhliehType USING (GholakTakhliehTypeId)
                      ORDER BY 1 NULLS FIRST)",
                   standing, receipts);
    return db::query(rows).withColumn("Arzesh", [](const db::Row& schedule) {
        return yearlyValue(schedule.number("GholakTakhliehTypeId"), schedule.number("AvgAmount"));
    });
}

Sql newestFirst(const QString& date, const Sql& where)
{
    return Sql("SELECT * FROM (?) Placements ORDER BY " + date + " DESC NULLS LAST, GholakPersonId DESC",
               placements::details(where));
}

} // namespace

db::Table boxesOn(Id street)
{
    return boxes(equals("StreetId", street), equals("StreetId", street));
}

db::Table boxesOf(Id agent)
{
    return boxes(Sql("StreetId IN (SELECT StreetId FROM Street WHERE MamorTakhliehId = ?)", agent),
                 equals("MamorId", agent));
}

Sql handOver(const Sql& where)
{
    return Sql("SELECT *, SumGhabz AS SumNo FROM (?) Totals ORDER BY MonthTypeId NULLS FIRST, ?, GholakGhabzStateId",
               boxReceipts::totals(where), alphabetical("StreetName"));
}

Sql placed(Id agent)
{
    return newestFirst("SabtDate", Sql("GholakPerson.Hazf = 0 AND GholakPerson.MamorSabtId = ?", agent));
}

Sql removed(Id agent)
{
    return newestFirst("HazfDate", Sql("GholakPerson.Hazf = 1 AND GholakPerson.MamorHazfId = ?", agent));
}

} // namespace emptiers
