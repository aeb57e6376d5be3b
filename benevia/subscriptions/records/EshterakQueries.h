#pragma once

#include "db/Database.h"

/// What the lists of subscriptions read. A condition may name `Eshterak`, its `Person`, `Street` and `GhabzType`.
namespace subscriptions {

/// Conditions: ended with a date of reactivation, and ended without one.
Sql isPaused();
Sql isEndedForGood();

/// Whole rows of `Eshterak` by number, with the donor's names and `Shenaseh`, `StreetName`, `GhabzTypeName`, the
/// street's collector as `MamorId`, and the agents' names `mamorsabt`, `mamorvosol` and `mamorhazf`.
Sql list(const Sql& where);

/// Why the lists and summaries of the subscription pages read `Eshterak` and its `Person` whole: their filters test
/// any of their columns, and what the donor is.
inline const char* const whyAnySubscription =
    "the subscriptions are found by any of their data and their donors', which no index serves";

// The summaries, which read the subscriptions whole, have `SumAmount`, `MinAmount`, `MaxAmount` and `AvgAmount`.

/// For each period type, street and state; the count is `SumNo`. These three read every subscription that `where`
/// finds, whatever it tests.
db::Table totalsByStreet(const Sql& where);
/// For each collector (`MamorVosool`) and period type; the count is `EshterakNumber`.
db::Table totalsByCollector(const Sql& where);
/// For each period type that both conditions find: `SumNo`, `SumAmount` and the mean `Saraneh` after "A_" and "B_",
/// the differences `ChangeSumNo` and `ChangeSumAmount`, and what `withComparisonFigures` adds.
db::Table comparison(const Sql& a, const Sql& b);

/// The subscription's rows of the donor's ledger, with the period, type, street and agent of their receipts.
Sql ledger(Id subscription, int year);

} // namespace subscriptions
