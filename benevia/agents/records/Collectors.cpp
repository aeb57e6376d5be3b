#include "agents/records/Collectors.h"

#include "receipts/records/PeriodValues.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/records/GhabzQueries.h"

namespace collectors {
namespace {

auto valueOf(Value (*value)(Id, Rials), const char* amount)
{
    return [=](const db::Row& row) { return value(row.number("GhabzTypeId"), row.number(amount)); };
}

/// `where` keeps to the streets of one collector.
db::Table subscribers(const Sql& where)
{
    return subscriptions::totalsByCollector(allOf({"Eshterak.Hazf = 0", where}))
        .withColumn("Number", [](const db::Row& row) { return row["EshterakNumber"]; })
        .withColumn("Arzesh", valueOf(yearlyValue, "SumAmount"))
        .withColumn("ArzeshMahaneh", valueOf(monthlyValue, "SumAmount"));
}

Sql paidReceipts(const Sql& where)
{
    return Sql("(SELECT COUNT(*) FROM EshterakGhabz G WHERE G.EshterakGhabzStateId = ? AND ?)",
               EshterakGhabzState::Paid, where);
}

db::Table subscriptionsWhere(const Sql& credited, const Sql& where)
{
    const Sql rows("SELECT Eshterak.*, GhabzTypeName, ? AS tedad FROM Eshterak"
                   " LEFT JOIN GhabzType USING (GhabzTypeId) WHERE ?",
                   paidReceipts("G.EshterakId = Eshterak.EshterakId"), credited);
    return db::query(Sql("SELECT * FROM (?) Credited WHERE ? ORDER BY EshterakId", rows, allOf({where}))
                         .readingWhole("Eshterak", "an agent's subscriptions are found by who opened or ended them, "
                                                   "and by the filters of his page, which no index serves"))
        .withColumn("ArzeshStr", valueOf(monthlyValue, "Amount"));
}

} // namespace

db::Table subscribersOn(Id street)
{
    return subscribers(equals("Eshterak.StreetId", street));
}

db::Table subscribersOf(Id agent)
{
    return subscribers(Sql("Street.Active = 1 AND Street.MamorVosoolId = ?", agent));
}

Sql receipts(const Sql& where)
{
    return Sql("SELECT * FROM (?) Receipts ORDER BY Radif DESC NULLS LAST, EshterakGhabzId", ghabz::list(where));
}

Outcome endForGood(Id subscription, const QString& date, Id reason, Id agent)
{
    const Sql goesOn("EshterakId = ? AND (Hazf = 0 OR ReActiveDate <> '')", subscription);
    return operation(
        [&] { return db::exists("Eshterak", goesOn) && TEshterak(subscription).SetHazf(date, reason, agent, ""); });
}

db::Table registered(Id agent, const Sql& where)
{
    return subscriptionsWhere(equals("MamorSabtId", agent), where);
}

db::Table ended(Id agent, const Sql& where)
{
    return subscriptionsWhere(Sql("Hazf = 1 AND MamorHazfId = ?", agent), where);
}

db::Table changed(Id agent, const Sql& where)
{
    const Sql rows(R"(SELECT C.*, Earlier.GhabzTypeName AS OldGhabzTypeName, Later.GhabzTypeName AS NewGhabzTypeName,
                             MamorFamily, Eshterak.PersonId, ? AS GhabzPaidNumber
                      FROM EshterakChange C
                      JOIN Eshterak ON Eshterak.EshterakId = C.EshterakId
                      LEFT JOIN GhabzType Earlier ON Earlier.GhabzTypeId = C.OldGhabzTypeId
                      LEFT JOIN GhabzType Later ON Later.GhabzTypeId = C.NewGhabzTypeId
                      LEFT JOIN Mamor ON Mamor.MamorId = C.MamorId
                      WHERE C.MamorId = ?)",
                   paidReceipts("G.EshterakId = C.EshterakId AND G.Date >= C.Date AND G.Amount = C.NewAmount"
                                " AND G.GhabzTypeId = C.NewGhabzTypeId"),
                   agent);
    return db::query(Sql("SELECT * FROM (?) Credited WHERE ? ORDER BY EshterakChangeId", rows, allOf({where})));
}

Outcome Settlement::mark(const std::vector<Id>& rows, bool settled) const
{
    return operation([&] {
        for (const Id row : rows)
            db::update(table, {{flag, settled}}, Sql(key() + " = ? AND COALESCE(" + flag + ", 0) <> ?", row, settled));
    });
}

} // namespace collectors
