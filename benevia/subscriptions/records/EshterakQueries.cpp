#include "subscriptions/records/EshterakQueries.h"

#include "donors/records/Lookups.h"
#include "frame/records/AccType.h"
#include "receipts/records/PeriodValues.h"

namespace subscriptions {
namespace {

const Sql tables = R"(Eshterak
    JOIN Person ON Person.PersonId = Eshterak.PersonId
    LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = Eshterak.GhabzTypeId
    LEFT JOIN Street ON Street.StreetId = Eshterak.StreetId
    LEFT JOIN Mamor Collector ON Collector.MamorId = Street.MamorVosoolId)";

const Sql total = "CAST(COALESCE(SUM(Eshterak.Amount), 0) AS BIGINT)";

Sql figures()
{
    return Sql(R"(? AS SumAmount, MIN(Eshterak.Amount) AS MinAmount, MAX(Eshterak.Amount) AS MaxAmount,
                  ? / NULLIF(COUNT(Eshterak.Amount), 0) AS AvgAmount)",
               total, total);
}

Sql totalsByType(const Sql& where)
{
    return Sql("SELECT Eshterak.GhabzTypeId, COUNT(*) AS SumNo, ? AS SumAmount FROM ? WHERE ? "
               "GROUP BY Eshterak.GhabzTypeId",
               total, tables, where);
}

} // namespace

Sql isPaused()
{
    // As the index Eshterak_Paused is written, so that the engines find the few in it.
    return "Eshterak.Hazf = 1 AND Eshterak.ReActiveDate <> ''";
}

Sql isEndedForGood()
{
    return "Eshterak.Hazf = 1 AND COALESCE(Eshterak.ReActiveDate, '') = ''";
}

Sql list(const Sql& where)
{
    return Sql(R"(SELECT Eshterak.*, Person.Name, Person.Family, Person.FatherName, Person.Shenaseh,
                         Street.StreetName, Street.MamorVosoolId AS MamorId, GhabzType.GhabzTypeName,
                         ? AS mamorsabt, ? AS mamorvosol, ? AS mamorhazf
                  FROM ?
                  LEFT JOIN Mamor Opener ON Opener.MamorId = Eshterak.MamorSabtId
                  LEFT JOIN Mamor Closer ON Closer.MamorId = Eshterak.MamorHazfId
                  WHERE ? ORDER BY Eshterak.EshterakId)",
               Sql(agentName("Opener")), Sql(agentName("Collector")), Sql(agentName("Closer")), tables, where);
}

db::Table totalsByStreet(const Sql& where)
{
    const Sql group = "Eshterak.GhabzTypeId, GhabzTypeName, Eshterak.StreetId, StreetName, Eshterak.Hazf";
    const Sql rows(R"(SELECT ?, COUNT(*) AS SumNo, ? FROM ? WHERE ? GROUP BY ?
                      ORDER BY COALESCE(Eshterak.GhabzTypeId, 0), ?, Eshterak.StreetId, Eshterak.Hazf)",
                   group, figures(), tables, where, group, alphabetical("StreetName"));
    return db::query(rows.readingWhole("Eshterak|Person", whyAnySubscription));
}

db::Table totalsByCollector(const Sql& where)
{
    const Sql group = "Street.MamorVosoolId, Eshterak.GhabzTypeId, GhabzTypeName";
    const QString collector = agentName("Collector");
    const Sql rows(R"(SELECT ?, ? AS MamorVosool, COUNT(*) AS EshterakNumber, ? FROM ? WHERE ?
                      GROUP BY ?, Collector.MamorName, Collector.MamorFamily
                      ORDER BY ?, Street.MamorVosoolId, COALESCE(Eshterak.GhabzTypeId, 0))",
                   group, Sql(collector), figures(), tables, where, group, alphabetical(collector));
    return db::query(rows.readingWhole("Eshterak|Person", whyAnySubscription));
}

db::Table comparison(const Sql& a, const Sql& b)
{
    const Sql rows(R"(SELECT A.GhabzTypeId, GhabzTypeName,
                             A.SumNo AS A_SumNo, A.SumAmount AS A_SumAmount, A.SumAmount / A.SumNo AS A_Saraneh,
                             B.SumNo AS B_SumNo, B.SumAmount AS B_SumAmount, B.SumAmount / B.SumNo AS B_Saraneh,
                             A.SumNo - B.SumNo AS ChangeSumNo, A.SumAmount - B.SumAmount AS ChangeSumAmount
                      FROM (?) A
                      JOIN (?) B ON B.GhabzTypeId = A.GhabzTypeId
                      JOIN GhabzType ON GhabzType.GhabzTypeId = A.GhabzTypeId
                      ORDER BY A.GhabzTypeId)",
                   totalsByType(a), totalsByType(b));
    return withComparisonFigures(db::query(rows.readingWhole("Eshterak|Person", whyAnySubscription)));
}

Sql ledger(Id subscription, int year)
{
    return Sql(R"(SELECT PersonAcc.*, MonthTypeName, GhabzTypeName, StreetName, ? AS MamorStr
                  FROM PersonAcc
                  LEFT JOIN EshterakGhabz G ON G.EshterakGhabzId = PersonAcc.ID
                  LEFT JOIN MonthType ON MonthType.MonthTypeId = G.MonthTypeId
                  LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = G.GhabzTypeId
                  LEFT JOIN Street ON Street.StreetId = G.StreetId
                  LEFT JOIN Mamor ON Mamor.MamorId = G.MamorId
                  WHERE PersonAcc.AccTypeId = ? AND PersonAcc.GroupID = ? AND PersonAcc.Year = ?
                  ORDER BY PersonAccId)",
               Sql(agentName()), AccType::Eshterak, subscription, year);
}

} // namespace subscriptions
