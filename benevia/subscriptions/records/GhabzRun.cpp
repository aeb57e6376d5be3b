#include "subscriptions/records/GhabzRun.h"

#include "core/VRVar.h"

namespace ghabz {
namespace {

db::Table activeSubscriptions(const Sql& where)
{
    return db::query(Sql("SELECT EshterakId, MamorVosoolId"
                         " FROM Eshterak LEFT JOIN Street ON Street.StreetId = Eshterak.StreetId WHERE Hazf = 0 AND ?"
                         " ORDER BY ?, StreetRadif NULLS FIRST, Amount NULLS FIRST, EshterakId",
                         where, alphabetical("StreetName")));
}

} // namespace

db::Table subscriptionsOnRoute(Id agent, Id type, const Sql& onStreet)
{
    return activeSubscriptions(
        allOf({"Street.Active = 1", equals("MamorVosoolId", agent), equals("GhabzTypeId", type), onStreet}));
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
