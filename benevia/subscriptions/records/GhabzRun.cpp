#include "subscriptions/records/GhabzRun.h"

#include "core/VRVar.h"

namespace ghabz {
namespace {

const char* const activeOnStreets = "Eshterak LEFT JOIN Street ON Street.StreetId = Eshterak.StreetId";

db::Table activeSubscriptions(const Sql& where)
{
    return db::query(Sql(QString("SELECT EshterakId, MamorVosoolId FROM %1 WHERE Hazf = 0 AND ?"
                                 " ORDER BY ?, StreetRadif NULLS FIRST, Amount NULLS FIRST, EshterakId")
                             .arg(activeOnStreets),
                         where, alphabetical("StreetName")));
}

Sql onRoute(Id agent, Id type, const Sql& onStreet)
{
    return allOf({"Street.Active = 1", equals("MamorVosoolId", agent), equals("GhabzTypeId", type), onStreet});
}

} // namespace

db::Table subscriptionsOnRoute(Id agent, Id type, const Sql& onStreet)
{
    return activeSubscriptions(onRoute(agent, type, onStreet));
}

int countOnRoute(Id agent, Id type, const Sql& onStreet)
{
    // The rows of the round without its order, in which the names of the streets would be compared.
    const QString select = QString("SELECT EshterakId FROM %1 WHERE Hazf = 0 AND ? ORDER BY EshterakId");
    return db::query(Sql(select.arg(activeOnStreets), onRoute(agent, type, onStreet))).size();
}

db::Row activeSubscription(Id subscription)
{
    return activeSubscriptions(equals("EshterakId", subscription))[0];
}

std::vector<Id> dueForReactivation()
{
    return db::query(Sql("SELECT EshterakId FROM Eshterak"
                         " WHERE Hazf = 1 AND ReActiveDate <> '' AND ReActiveDate <= ? ORDER BY EshterakId",
                         TodaySolarDate))
        .numbers("EshterakId");
}

} // namespace ghabz
