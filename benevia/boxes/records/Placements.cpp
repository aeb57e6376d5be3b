#include "boxes/records/Placements.h"

#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "boxes/records/PerCapita.h"
#include "core/VRVar.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/records/PersonClass.h"
#include "donors/records/PersonLib.h"
#include "sms/records/Projehsms.h"

#include <set>

namespace placements {
namespace {

const QString filteredTables = " FROM GholakPerson JOIN Gholak ON Gholak.GholakId = GholakPerson.GholakId"
                               " LEFT JOIN GholakType ON GholakType.GholakTypeId = Gholak.GholakTypeId"
                               " LEFT JOIN GholakState ON GholakState.GholakStateId = Gholak.GholakStateId"
                               " LEFT JOIN Street ON Street.StreetId = GholakPerson.StreetId";

/// The figures of the placements, grouped by some of the columns of `P`. A receipt knows only its box and its donor,
/// so where a donor held a box more than once it counts for the newest of those placements.
Sql figuresBy(const QString& groups, const Sql& where)
{
    const Sql chosen("SELECT GholakPersonId, Gholak.GholakId, PersonId, Gholak.GholakTypeId, GholakTypeName,"
                     " Gholak.GholakStateId, Street.StreetId, StreetName,"
                     " ROW_NUMBER() OVER (PARTITION BY Gholak.GholakId, PersonId"
                     "   ORDER BY SabtDate DESC NULLS LAST, GholakPersonId DESC) AS Age" +
                         filteredTables + " WHERE GholakNo IS NOT NULL AND ?",
                     where);
    return Sql("SELECT " + groups +
                   ", COUNT(DISTINCT GholakPersonId) AS SumGholak,"
                   " COALESCE(MIN(Amount), 0) AS MinAmount, COALESCE(MAX(Amount), 0) AS MaxAmount,"
                   " COALESCE(CAST(SUM(Amount) AS BIGINT) / NULLIF(COUNT(Amount), 0), 0) AS AvgAmount,"
                   " COALESCE(CAST(SUM(Amount) AS BIGINT), 0) AS SumAmount FROM (?) P"
                   " LEFT JOIN GholakGhabz R ON Age = 1 AND R.GholakId = P.GholakId AND R.PersonId = P.PersonId"
                   " GROUP BY " +
                   groups,
               chosen);
}

db::Table perType(const Sql& where)
{
    return db::query((figuresBy("GholakTypeId, GholakTypeName", where) + "ORDER BY GholakTypeId")
                         .readingWhole(anyPlacementReads, whyAnyPlacement));
}

} // namespace

Sql details(const Sql& where)
{
    const QStringList columns{
        "GholakPerson.*, GholakNo, Gholak.GholakTypeId, GholakTypeName, Gholak.GholakStateId, GholakStateName",
        "Name, Family, Person.FatherName, StreetName, GholakTakhliehTypeName, HazfTypeName",
        "MamorTakhliehId AS MamorId",
        agentName("Emptier") + " AS MamorTakhlieh",
        agentName("Placer") + " AS MamorSabt",
        agentName("Remover") + " AS MamorHazf",
        SumAmount + " AS SumAmount",
        GetLastGholakGhabz + " AS LastGhabz",
        GetLastTakhliehPerson + " AS LastTakhliehPerson",
    };
    return Sql("SELECT " + columns.join(", ") + filteredTables +
                   " JOIN Person ON Person.PersonId = GholakPerson.PersonId"
                   " LEFT JOIN GholakTakhliehType T ON T.GholakTakhliehTypeId = GholakPerson.GholakTakhliehTypeId"
                   " LEFT JOIN HazfType ON HazfType.HazfTypeId = GholakPerson.HazfTypeId"
                   " LEFT JOIN Mamor Emptier ON Emptier.MamorId = MamorTakhliehId"
                   " LEFT JOIN Mamor Placer ON Placer.MamorId = MamorSabtId"
                   " LEFT JOIN Mamor Remover ON Remover.MamorId = MamorHazfId"
                   " WHERE GholakNo IS NOT NULL AND ? ORDER BY GholakPerson.PersonId, GholakPersonId",
               where);
}

Sql heldBy(Id donor)
{
    return details(Sql("GholakPerson.PersonId = ? AND Hazf = 0", donor));
}

db::Row read(Id placement)
{
    return db::queryRow(details(equals("GholakPersonId", placement)));
}

db::Row activeOf(Id box)
{
    return read(TGholakPerson::activeOf(box).id());
}

db::Table onRoute(Id agent, Id schedule, const Sql& where)
{
    return db::query(Sql("SELECT Gholak.GholakId, PersonId" + filteredTables +
                             " WHERE ? ORDER BY ?, StreetRadif NULLS FIRST, Gholak.GholakId",
                         allOf({"Hazf = 0 AND Street.Active = 1", equals("MamorTakhliehId", agent),
                                equals("GholakTakhliehTypeId", schedule), where}),
                         alphabetical("StreetName"))
                         .readingWhole("GholakPerson", "a run issues receipts for every standing box of an emptier's "
                                                       "route, which no index finds by the emptier"));
}

Rials totalOf(const db::Table& placements)
{
    std::set<std::pair<Id, Id>> counted;
    Rials total = 0;
    for (const db::Row& placement : placements) {
        if (counted.emplace(placement.number("GholakId"), placement.number("PersonId")).second)
            total += placement.number("SumAmount");
    }
    return total;
}

Sql summary(const Sql& where)
{
    return figuresBy("GholakTypeId, GholakTypeName, P.StreetId, StreetName, GholakStateId", where) +
           Sql("ORDER BY GholakTypeId, ?, GholakStateId", alphabetical("StreetName"));
}

db::Table comparison(const Sql& where, const Sql& reference)
{
    return comparedPerCapita(perType(where), perType(reference), "GholakTypeId", "SumGholak");
}

Sql streets(const Sql& where)
{
    return Sql("SELECT StreetId, StreetName, Street.Active, " + agentName() +
                   " AS Mamor,"
                   " (SELECT COUNT(*) FROM GholakPerson P WHERE P.StreetId = Street.StreetId AND Hazf = 0) AS SumGholak"
                   " FROM Street LEFT JOIN Mamor ON MamorId = MamorTakhliehId WHERE ? ORDER BY ?, StreetId",
               allOf({streetHasAgent(AgentRole::Emptier), where}), alphabetical("StreetName"));
}

Id handOver(Id boxId, Id donor, const db::Columns& columns)
{
    Transaction transaction;
    TGholak box(boxId);
    box.requireFree();
    const Id placement = db::insertAtBranch("GholakPerson", "GholakPersonId",
                                            columns + db::Columns{{"GholakId", boxId},
                                                                  {"PersonId", donor},
                                                                  {"Hazf", false},
                                                                  {"Year", CurrentSolarYear},
                                                                  {"CreateInfo", TLib::UserInfo()}});
    raiseSmsEvent("GholakPersonNew", placement);
    setDonorFlag(donor, "Gholak");
    box.setState(GholakState::Placed);
    transaction.commit();
    return placement;
}

void nameRecipient(Id placement)
{
    const db::Row row = read(placement);
    if (row && row.text("TahvilGirandeh").trimmed().isEmpty())
        db::update("GholakPerson", {{"TahvilGirandeh", donors::fullName(row)}}, equals("GholakPersonId", placement));
}

void edit(TGholakPerson& placement, TPerson& donor, const db::Edit& ofPlacement, const db::Edit& ofDonor)
{
    Transaction transaction;
    if (!donor.exists() || !placement.exists() || !donor.save(ofDonor) || !placement.save(ofPlacement))
        throw Refusal("امکان ویرایش وجود ندارد");
    transaction.commit();
}

Outcome renumberRoutes()
{
    return operation([] {
        db::update("GholakPerson", {{"StreetRadif", Value()}}, "Hazf = 1 AND StreetRadif IS NOT NULL");
        db::execute("UPDATE GholakPerson SET StreetRadif = Route.Place"
                    " FROM (SELECT GholakPersonId,"
                    "     ROW_NUMBER() OVER (PARTITION BY StreetId ORDER BY StreetRadif, GholakId) AS Place"
                    "   FROM GholakPerson JOIN Street USING (StreetId)"
                    "   WHERE Hazf = 0 AND StreetRadif IS NOT NULL AND MamorTakhliehId IS NOT NULL) Route"
                    " WHERE Route.GholakPersonId = GholakPerson.GholakPersonId");
    });
}

} // namespace placements
