#include "donors/records/Routes.h"

#include "db/RequireRow.h"
#include "donors/records/Lookups.h"

namespace {

constexpr auto noSuchStreet = "خیابان انتخابی دیگر وجود ندارد.";

} // namespace

Id saveAgent(Id edited, const db::Edit& edit)
{
    if (edited == 0)
        return db::insertNumbered("Mamor", "MamorId", edit.entered + db::Columns{{"Active", true}});
    db::updateEdits({"Mamor", "MamorId", edited, "این مامور دیگر وجود ندارد."}, edit);
    return edited;
}

void removeAgent(Id agent)
{
    static const QStringList references{"Street.MamorVosoolId",
                                        "Street.MamorTakhliehId",
                                        "Street.MamorTahvilId",
                                        "MamorAcc.MamorId",
                                        "Variz.MamorId",
                                        "Eshterak.MamorSabtId",
                                        "Eshterak.MamorHazfId",
                                        "EshterakChange.MamorId",
                                        "EshterakGhabz.MamorId",
                                        "GholakPerson.MamorSabtId",
                                        "GholakPerson.MamorHazfId",
                                        "GholakGhabz.MamorId",
                                        "GholakGroupDetails.MamorId",
                                        "GholakRequest.MamorSabtId",
                                        "GholakRequest.MamorId",
                                        "GholakRequestChange.MamorId",
                                        "ZebhEshterak.MamorSabtId",
                                        "ZebhEshterak.MamorHazfId",
                                        "ZebhGhabz.MamorId",
                                        "ZebhOrder.MamorSabtId",
                                        "OrderGhabz.MamorId",
                                        "ProductOrder.MamorId",
                                        "Cash.MamorId",
                                        "Arzyaby.MamorId",
                                        "Tashvigh.MamorId",
                                        "Takhalof.MamorId"};

    Transaction transaction;
    db::requireUnused(references, agent);
    db::remove("Mamor", equals("MamorId", agent));
    transaction.commit();
}

Outcome setOnStreet(Id street, const QString& column, const Value& value)
{
    return operation([&] {
        db::requireRow(db::update("Street", {{column, value}}, equals("StreetId", street)), noSuchStreet);
    });
}

void mergeStreets(Id duplicate, Id kept)
{
    Transaction transaction;
    const db::Row from = db::find("Street", "StreetId", duplicate);
    const db::Row into = db::find("Street", "StreetId", kept);
    if (!from || !into || duplicate == kept)
        throw Refusal(noSuchStreet);

    for (const char* table :
         {"Eshterak", "EshterakGhabz", "GholakPerson", "GholakGhabz", "GholakRequest", "ZebhEshterak", "ZebhGhabz"})
        db::update(table, {{"StreetId", kept}}, equals("StreetId", duplicate));
    for (const AgentRole role : {AgentRole::Collector, AgentRole::Emptier, AgentRole::Deliverer}) {
        if (const QString column = streetAgentColumn(role); into.isNull(column))
            db::update("Street", {{column, from[column]}}, equals("StreetId", kept));
    }
    db::remove("Street", equals("StreetId", duplicate));
    transaction.commit();
}

Sql collectedStreets(const Sql& where, const Sql& order)
{
    return Sql("SELECT Street.StreetId, StreetName, MamorVosoolId, " + agentName() +
                   " AS Mamor, COALESCE(SumNo, 0) AS SumNo, COALESCE(SumAmount, 0) AS SumAmount, Street.Active"
                   " FROM Street JOIN Mamor ON MamorId = MamorVosoolId"
                   " LEFT JOIN (SELECT StreetId, COUNT(*) AS SumNo, SUM(Amount) AS SumAmount FROM Eshterak"
                   " WHERE Hazf = 0 GROUP BY StreetId) Running ON Running.StreetId = Street.StreetId"
                   " WHERE ? ORDER BY ?, Street.StreetId",
               allOf({where}), order)
        .readingWhole("Eshterak", "each street counts and sums the running subscriptions of every street");
}
