#include "agents/records/Emptiers.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/records/Placements.h"
#include "receipts/records/PeriodValues.h"

namespace emptiers {
namespace {

/// The boxes that stand where `standing` says, with the receipts that `receipts` chooses, by the schedule of emptying.
Sql boxes(const Sql& standing, const Sql& receipts)
{
    return Sql(R"(SELECT GholakTakhliehTypeId, GholakTakhliehTypeName, Number, COALESCE(Total, 0) AS SumAmount,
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
}

db::Table valued(const db::Table& schedules)
{
    return schedules.withColumn("Arzesh", [](const db::Row& schedule) {
        return yearlyValue(schedule.number("GholakTakhliehTypeId"), schedule.number("AvgAmount"));
    });
}

Sql newestFirst(const QString& date, const Sql& where)
{
    return Sql("SELECT * FROM (?) Placements ORDER BY " + date + " DESC NULLS LAST, GholakPersonId DESC",
               placements::details(where))
        .readingWhole("GholakPerson", "an emptier's placements are found by who placed or removed them, which no "
                                      "index serves");
}

} // namespace

db::Table boxesOn(Id street)
{
    return valued(db::query(boxes(equals("StreetId", street), equals("StreetId", street))));
}

db::Table boxesOf(Id agent)
{
    const Sql route("StreetId IN (SELECT StreetId FROM Street WHERE MamorTakhliehId = ?)", agent);
    return valued(db::query(boxes(route, equals("MamorId", agent))
                                .readingWhole("GholakPerson", "the boxes that stand on every street of an emptier's "
                                                              "route, which no index finds by the emptier")));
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
