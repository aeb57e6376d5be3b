#include "boxes/records/BoxReceipts.h"

#include "boxes/records/PerCapita.h"
#include "core/VRVar.h"
#include "db/UpdateAmong.h"
#include "donors/records/Lookups.h"
#include "receipts/records/PeriodicReceipts.h"

#include <map>

using enum GholakGhabzState;

namespace boxReceipts {
namespace {

Sql from(const Sql& where)
{
    return Sql("FROM GholakGhabz"
               " LEFT JOIN Gholak ON Gholak.GholakId = GholakGhabz.GholakId"
               " LEFT JOIN GholakType ON GholakType.GholakTypeId = Gholak.GholakTypeId"
               " LEFT JOIN GholakGhabzState USING (GholakGhabzStateId)"
               " LEFT JOIN GholakTakhliehType USING (GholakTakhliehTypeId)"
               " LEFT JOIN MonthType USING (MonthTypeId)"
               " LEFT JOIN Matn USING (MatnId)"
               " LEFT JOIN Street ON Street.StreetId = GholakGhabz.StreetId"
               " LEFT JOIN Mamor ON Mamor.MamorId = GholakGhabz.MamorId"
               " WHERE ?",
               where);
}

Sql summedBy(const Sql& groups, const Sql& where)
{
    return Sql("SELECT ?, COUNT(*) AS SumGhabz, COALESCE(CAST(SUM(Amount) AS BIGINT), 0) AS SumAmount ? GROUP BY ?",
               groups, from(where), groups);
}

db::Table perPeriod(const Sql& where)
{
    return db::query((summedBy("GholakTakhliehTypeId, GholakTakhliehTypeName, MonthTypeId, MonthTypeName", where) +
                      "ORDER BY GholakTakhliehTypeId, MonthTypeId")
                         .readingWhole("GholakGhabz|Gholak", whyAnyReceipt));
}

/// An expression on the row `Receipt`.
Sql GetLastAmountGholakGhabz()
{
    return Sql("(SELECT Amount FROM GholakGhabz WHERE PersonId = Receipt.PersonId AND GholakGhabzStateId = ?"
               " ORDER BY ShomareshDate DESC NULLS LAST, Year DESC, Radif DESC LIMIT 1)",
               Counted);
}

} // namespace

Sql isReceipt(Id receipt)
{
    return equals("GholakGhabz.GholakGhabzId", receipt);
}

Sql among(const std::vector<Id>& receipts)
{
    return Sql("GholakGhabz.GholakGhabzId IN (?)", listOf(receipts));
}

Sql inState(const std::vector<GholakGhabzState>& states)
{
    return Sql("GholakGhabz.GholakGhabzStateId IN (?)", listOf(states));
}

Sql list(const Sql& where, const Sql& order)
{
    return Sql("SELECT GholakGhabz.*, GholakNo, Gholak.GholakTypeId, GholakTypeName, GholakGhabzStateName,"
               " GholakTakhliehTypeName, MonthTypeName, MatnText, StreetName, Difficulty,"
               " Difficulty * Amount AS DifficultyAmount, MamorName, MamorFamily, " +
                   agentName() +
                   " AS MamorTakhlieh,"
                   " COALESCE(GholakGhabz.Name, '') || ' ' || COALESCE(GholakGhabz.Family, '') AS TahvilGirandeh"
                   " ? ORDER BY ?, GholakGhabzId",
               from(where), order);
}

db::Row find(Id receipt)
{
    return db::queryRow(
        Sql("SELECT Receipt.*, COALESCE(Users.Name, '') || ' ' || COALESCE(Users.Family, '') AS VosoolUser"
            " FROM (?) Receipt LEFT JOIN Users ON Users.UserId = Receipt.VosoolUserId",
            list(isReceipt(receipt))));
}

db::Row standing(Id box, int year, Id period)
{
    return db::queryRow(Sql("SELECT * FROM GholakGhabz WHERE GholakId = ? AND Year = ? AND MonthTypeId = ? AND Del = 0"
                            " ORDER BY GholakGhabzId DESC",
                            box, year, period));
}

db::Table printRows(const Sql& where)
{
    // The donor may have held the box more than once.
    const Sql recipient = "(SELECT P.TahvilGirandeh FROM GholakPerson P"
                          " WHERE P.GholakId = Receipt.GholakId AND P.PersonId = Receipt.PersonId"
                          " ORDER BY P.Hazf, P.GholakPersonId DESC LIMIT 1)";
    const db::Table rows =
        db::query(Sql("SELECT Receipt.*, MamorTakhlieh AS MamorStr, ? AS Recipient, ? AS lastAmountGhabz,"
                      " COALESCE(Person.Name, '') || ' ' || COALESCE(Person.Family, '') AS DonorStr"
                      " FROM (?) Receipt LEFT JOIN Person ON Person.PersonId = Receipt.PersonId"
                      " ORDER BY Radif, GholakGhabzId",
                      recipient, GetLastAmountGholakGhabz(), list(where)));
    return withAmountTexts(rows.withColumn("TahvilGirandeh", [](const db::Row& row) { return row["Recipient"]; }));
}

std::optional<db::Table> countPrints(const Sql& where)
{
    const Sql printable = allOf({where, inState({Issued, Printed, Emptied, Counted})});
    db::Table rows;
    const Outcome counted = operation([&] {
        // One statement: a receipt at a time would take two statements for each.
        db::updateAmong("GholakGhabz",
                        Sql("PrintNo = COALESCE(PrintNo, 0) + 1, PrintDate = ?, EditInfo = ?, GholakGhabzStateId ="
                            " CASE WHEN GholakGhabzStateId = ? THEN ? ELSE GholakGhabzStateId END",
                            TodaySolarDate, TLib::UserInfo(), Issued, Printed),
                        "GholakGhabzId", Sql("SELECT GholakGhabzId ?", from(printable)));
        rows = printRows(printable);
    });
    return counted ? std::optional(rows) : std::nullopt;
}

Outcome saveComment(const db::Row& shown, const db::Edit& edit)
{
    return TGholakGhabz::table.correct(shown, {Issued, Printed, Emptied, EmptyLater, Declined, Counted}, edit,
                                       NotCorrectableText);
}

Sql handOver(const Sql& where)
{
    return summedBy("GholakGhabz.MamorId, MamorName, MamorFamily, GholakGhabz.Year, MonthTypeId, MonthTypeName,"
                    " GholakGhabz.StreetId, StreetName",
                    allOf({where, inState({Issued, Printed})})) +
           Sql("ORDER BY GholakGhabz.MamorId, GholakGhabz.Year, MonthTypeId, ?", alphabetical("StreetName"));
}

Sql totals(const Sql& where)
{
    return summedBy("GholakGhabz.Year, GholakTakhliehTypeId, GholakTakhliehTypeName, MonthTypeId, MonthTypeName,"
                    " GholakGhabzStateId, GholakGhabzStateName, GholakGhabz.StreetId, StreetName,"
                    " GholakGhabz.MamorId, MamorName, MamorFamily",
                    where) +
           Sql("ORDER BY GholakGhabz.Year, GholakTakhliehTypeId, MonthTypeId, GholakGhabzStateId, ?, ?, ?",
               alphabetical("StreetName"), alphabetical("MamorName"), alphabetical("MamorFamily"));
}

db::Table comparison(const Sql& where, const Sql& reference)
{
    return comparedPerCapita(perPeriod(where), perPeriod(reference), "MonthTypeId", "SumGhabz")
        .withColumn("DarsadMeyar", [](const db::Row& period) { return qRound64(period.real("DarsadMeyar")); });
}

db::Table countingSummary(const db::Table& receipts)
{
    struct Sums {
        int number = 0;
        Rials amount = 0;
    };
    std::map<std::array<QString, 3>, Sums> groups;
    for (const db::Row& row : receipts) {
        Sums& sums = groups[{row.text("GholakTypeName"), row.text("GholakGhabzStateName"), row.text("ShomareshDate")}];
        ++sums.number;
        sums.amount += row.number("Amount");
    }

    db::Table summary({"GholakTypeName", "GholakGhabzStateName", "ShomareshDate", "GholakNumber", "SumAmount"});
    for (const auto& [group, sums] : groups)
        summary.append({group[0], group[1], group[2], sums.number, sums.amount});
    return summary;
}

} // namespace boxReceipts
