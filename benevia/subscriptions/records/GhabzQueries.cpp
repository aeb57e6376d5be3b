#include "subscriptions/records/GhabzQueries.h"

#include "donors/records/Lookups.h"
#include "receipts/records/PeriodValues.h"
#include "subscriptions/records/EshterakGhabzClass.h"

namespace ghabz {
namespace {

Sql from(const Sql& where)
{
    return Sql("FROM EshterakGhabz"
               " LEFT JOIN Eshterak ON Eshterak.EshterakId = EshterakGhabz.EshterakId"
               " LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = EshterakGhabz.GhabzTypeId"
               " LEFT JOIN MonthType ON MonthType.MonthTypeId = EshterakGhabz.MonthTypeId"
               " LEFT JOIN EshterakGhabzState USING (EshterakGhabzStateId)"
               " LEFT JOIN Street ON Street.StreetId = EshterakGhabz.StreetId"
               " LEFT JOIN Mamor ON Mamor.MamorId = EshterakGhabz.MamorId"
               " LEFT JOIN Matn USING (MatnId)"
               " LEFT JOIN PardakhtType USING (PardakhtTypeId)"
               " WHERE ?",
               where);
}

/// `SumNo`, and the sum of `amount` as `SumAmount`, for the receipts of each type and period that agree in `more`.
Sql summed(const QString& amount, const QStringList& more, const Sql& where)
{
    const QStringList period{"EshterakGhabz.GhabzTypeId", "GhabzTypeName", "EshterakGhabz.MonthTypeId",
                             "MonthTypeName"};
    const Sql groups((period + more).join(", "));
    return Sql("SELECT ?, COUNT(*) AS SumNo, CAST(SUM(EshterakGhabz." + amount +
                   ") AS BIGINT) AS SumAmount ? GROUP BY ?",
               groups, from(where), groups);
}

} // namespace

Sql list(const Sql& where)
{
    return Sql("SELECT EshterakGhabz.*, GhabzTypeName, MonthTypeName, EshterakGhabzStateName, PardakhtTypeName,"
               " MatnText, StreetName, Street.Difficulty, MamorName, MamorFamily, " +
                   agentName() +
                   " AS MamorStr, Eshterak.PersonId, Eshterak.Hazf, EhdaKonandeh, EhdaKonandeh AS DonorStr"
                   " ? ORDER BY Radif, EshterakGhabzId",
               from(where));
}

Sql keysOf(const Sql& where)
{
    return Sql("SELECT EshterakGhabz.EshterakGhabzId ?", from(where));
}

db::Table withIssuedNames(const db::Table& receipts)
{
    return receipts.withColumn(
        "DonorStr", [](const db::Row& row) -> QString { return row.text("Name") + ' ' + row.text("Family"); });
}

Sql isReceipt(Id receipt)
{
    return equals("EshterakGhabz.EshterakGhabzId", receipt);
}

Sql isPrintable()
{
    return Sql("EshterakGhabz.EshterakGhabzStateId IN (?, ?)", EshterakGhabzState::Issued, EshterakGhabzState::Printed);
}

Rials amountOf(const std::vector<Id>& receipts)
{
    // A statement takes only so many values, and a whole year may be ticked.
    constexpr size_t atOnce = 1000;
    Rials sum = 0;
    for (size_t first = 0; first < receipts.size(); first += atOnce) {
        const std::vector<Id> some(receipts.begin() + first,
                                   receipts.begin() + std::min(first + atOnce, receipts.size()));
        sum +=
            db::query(Sql("SELECT Amount FROM EshterakGhabz WHERE EshterakGhabzId IN (?)", listOf(some))).sum("Amount");
    }
    return sum;
}

Sql handOver(const Sql& where, States states)
{
    QStringList groups{"EshterakGhabz.Year", "EshterakGhabz.MamorId",  "MamorName",
                       "MamorFamily",        "EshterakGhabz.StreetId", "StreetName"};
    Sql order("EshterakGhabz.MamorId, EshterakGhabz.GhabzTypeId, EshterakGhabz.MonthTypeId, ?, EshterakGhabz.Year",
              alphabetical("StreetName"));
    if (states == States::Apart) {
        groups << "EshterakGhabz.EshterakGhabzStateId";
        order += ", EshterakGhabz.EshterakGhabzStateId";
    }
    return summed("Amount", groups, where) + "ORDER BY" + order;
}

Sql totals(const Sql& where)
{
    return summed("AmountCreate",
                  {"EshterakGhabz.Year", "EshterakGhabz.EshterakGhabzStateId", "EshterakGhabzStateName", "StreetName",
                   "MamorName", "MamorFamily"},
                  where) +
           Sql("ORDER BY EshterakGhabz.Year, EshterakGhabz.GhabzTypeId, EshterakGhabz.MonthTypeId,"
               " EshterakGhabz.EshterakGhabzStateId, ?, ?, ?",
               alphabetical("StreetName"), alphabetical("MamorName"), alphabetical("MamorFamily"));
}

db::Table comparison(const Sql& a, const Sql& b)
{
    const db::Table rows = db::query(
        Sql("SELECT A.GhabzTypeId, A.GhabzTypeName, A.MonthTypeId, A.MonthTypeName,"
            " A.SumNo AS A_SumNo, B.SumNo AS B_SumNo, A.SumNo - B.SumNo AS ChangeSumNo,"
            " A.SumAmount AS A_SumAmount, B.SumAmount AS B_SumAmount, A.SumAmount - B.SumAmount AS ChangeSumAmount"
            " FROM (?) A FULL JOIN (?) B ON A.MonthTypeId = B.MonthTypeId"
            " ORDER BY A.MonthTypeId NULLS FIRST, B.MonthTypeId, A.GhabzTypeId, B.GhabzTypeId",
            summed("AmountCreate", {}, a), summed("AmountCreate", {}, b))
            .readingWhole("EshterakGhabz|Eshterak", whyAnyReceipt));
    return withComparisonFigures(rows);
}

} // namespace ghabz
