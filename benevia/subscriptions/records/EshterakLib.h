#pragma once

#include "db/Database.h"

/// The writes to `Eshterak` that are not a change of one record (for those, see `TEshterak`).
namespace subscriptions {

/// Registers an active subscription under the next number, which it returns: marks the donor as a subscriber, logs
/// it and raises "EshterakNew". Throws.
Id insert(Id donor, const db::Columns& columns);

/// Gives the donor's name to a subscription that names no giver, without a log.
Outcome nameGiver(Id subscription, const QString& name);

/// Numbers the active subscriptions of each street that has a collector 1, 2, 3, in their present order. Those that
/// have no place on the route keep none, and the ended ones lose theirs.
Outcome renumberStreetRows();

/// Stores "no date of reactivation" as NULL wherever it is the empty text.
Outcome normaliseReActiveDates();

} // namespace subscriptions
