#pragma once

#include "db/Database.h"

/// Choosing the subscriptions that get a receipt. Each row has `EshterakId`, and the collector of its street as
/// `MamorVosoolId`.
namespace ghabz {

/// The active subscriptions of one type on an agent's active streets, in the order of the agent's round.
/// `onStreet` may narrow them by `Street`.
db::Table subscriptionsOnRoute(Id agent, Id type, const Sql& onStreet);
/// How many of them there are.
int countOnRoute(Id agent, Id type, const Sql& onStreet);
/// The missing row for a subscription that is deleted.
db::Row activeSubscription(Id subscription);
/// The subscriptions that were deleted for a time which is over.
std::vector<Id> dueForReactivation();

} // namespace ghabz
