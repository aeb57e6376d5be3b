#include "agents/records/Shifts.h"

#include "donors/records/Names.h"

namespace shifts {
namespace {

Sql collected(const ShiftCriteria& criteria, const QString& dateColumn)
{
    return allOf({"G.VosoolDate IS NOT NULL",
                  criteria.from.isEmpty() ? Sql() : Sql(dateColumn + " >= ?", criteria.from),
                  criteria.to.isEmpty() ? Sql() : Sql(dateColumn + " <= ?", criteria.to),
                  criteria.user.isNull() ? Sql() : equals("G.UserId", criteria.user),
                  criteria.method.isNull() ? Sql() : equals("G.PardakhtTypeId", criteria.method)});
}

Sql sums(const ShiftCriteria& criteria, const Sql& by, const Sql& order)
{
    return Sql(R"(SELECT UserId, VosoolUser, ?, CAST(SUM(Amount) AS BIGINT) AS SumAmount FROM vw_AllGhabz G
                  WHERE ? AND VosoolUser IS NOT NULL GROUP BY UserId, VosoolUser, ? ORDER BY ?)",
               by, collected(criteria, "G.Date"), by, order);
}

} // namespace

Sql receipts(const ShiftCriteria& criteria)
{
    // Only some lines' receipts name a giver; the others go by their donor.
    return Sql(R"(SELECT G.AccTypeId, G.GhabzID, G.GhabzNo, G.Date, G.Amount, G.Babat, G.Cmnt, G.PersonId, G.HesabId,
                         G.HesabName, G.PardakhtTypeName, G.PardakhtCmnt, G.GhabzState, G.PrintNo, G.VosoolDate,
                         G.EbtalDate, G.UserId, G.VosoolUser,
                         COALESCE(G.Ehdakonandeh, ?) AS Ehdakonandeh,
                         M.Kol AS PardakhtTypeKol, M.Moien AS PardakhtTypeMoien, M.Tafsily AS PardakhtTypeTafsily,
                         H.Kol AS HesabKol, H.Moien AS HesabMoien, H.Tafsily AS HesabTafsily
                  FROM vw_AllGhabz G
                  LEFT JOIN Person P ON P.PersonId = G.PersonId
                  LEFT JOIN PardakhtType M ON M.PardakhtTypeId = G.PardakhtTypeId
                  LEFT JOIN Hesab H ON H.HesabId = G.HesabId
                  WHERE ? ORDER BY G.VosoolDate, COALESCE(G.UserId, 0), ?, G.AccTypeId, G.GhabzID)",
               Sql(nameAndFamily("P")), collected(criteria, "G.VosoolDate"), alphabetical("G.PardakhtTypeName"));
}

std::vector<Shift> within(const ShiftCriteria& criteria)
{
    const Sql worked(R"(SELECT G.VosoolDate, G.UserId FROM vw_AllGhabz G JOIN Users U ON U.UserId = G.UserId
                        WHERE ? GROUP BY G.VosoolDate, G.UserId, U.Family ORDER BY G.VosoolDate, ?, G.UserId)",
                     collected(criteria, "G.VosoolDate"), alphabetical("U.Family"));
    std::vector<Shift> found;
    for (const db::Row& row : db::query(worked))
        found.push_back({row.text("VosoolDate"), row.number("UserId")});
    return found;
}

db::Table receiptsOf(const Shift& shift, const Value& method)
{
    return db::query(receipts({shift.day, shift.day, shift.user, method}));
}

Sql sumsByShift(const ShiftCriteria& criteria)
{
    return sums(criteria, "Date, PardakhtTypeName",
                Sql("Date, ?, UserId, ?", alphabetical("VosoolUser"), alphabetical("PardakhtTypeName")));
}

Sql sumsByAccount(const ShiftCriteria& criteria)
{
    return sums(criteria, "HesabId, HesabName", "UserId, COALESCE(HesabId, 0)");
}

Sql sumsByMethod(const ShiftCriteria& criteria)
{
    return sums(criteria, "PardakhtTypeId, PardakhtTypeName", "UserId, COALESCE(PardakhtTypeId, 0)");
}

Sql users()
{
    return Sql("SELECT UserId, ? AS FullName FROM Users ORDER BY ?, UserId", Sql(nameAndFamily("Users")),
               alphabetical("Family"));
}

} // namespace shifts
