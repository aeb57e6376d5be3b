#pragma once

#include "db/Database.h"

/// Reading, opening, ending and reviving the periodic subscriptions. `TZebhEshterak` changes their terms.
namespace zebh {

/// Whole rows of `ZebhEshterak` with the names behind their keys, the donor's Name, Family and FatherName, his own
/// contacts as DonorTell, DonorMobile and DonorAddress (which a receipt copies), the street's MamorTahvilId, and the
/// agents' names Mamor (who delivers), MamorSabt and MamorHazf. `where` and `order` name their tables.
Sql subscriptions(const Sql& where, const Sql& order = "ZebhEshterak.ZebhEshterakId DESC");
/// Why the lists of sacrifice subscriptions read them and their donors whole.
inline const char* const whyAnySubscription =
    "the sacrifice subscriptions are found by any of their data and parts of their donors' names";
/// A condition: ended with a date of reactivation.
Sql isPaused();
/// NULL for a donor who has none.
Value firstSubscriptionOf(Id donor);

/// What one period costs; nothing when no amount can hold that.
std::optional<Rials> totalPrice(Rials unitPrice, qint64 animals);

/// Inserts an active subscription, raises "ZebhEshterakNew", and answers its number. Throws.
Id subscribe(const db::Columns& terms);

struct Ending {
    QString date;
    Id reason;
    Id agent;
    QString until; ///< Empty when it ends for good.
};

// A subscription that is in the wanted state already stays as it is.

/// Through the record, so with its logs. One that has ended already counts as done.
Outcome endSubscription(Id subscription, const Ending& ending);
/// The same. It clears the date, the reason and the agent of the ending.
Outcome reviveSubscription(Id subscription);
/// These two leave no log and no stamp, and tell the user when there was nothing to change.
Outcome endUnlogged(Id subscription, const Ending& ending);
Outcome reviveUnlogged(Id subscription);

} // namespace zebh
