#pragma once

#include "db/Database.h"

/// What the file of an agent who empties boxes reads.
namespace emptiers {

// For each schedule of the boxes that stand there: their `Number`; `SumAmount`, `MinAmount`, `MaxAmount` and
// `AvgAmount` of the schedule's receipts of all years; and what that average comes to in a year, `Arzesh`.

/// With the receipts of that street, whoever held them.
db::Table boxesOn(Id street);
/// On all the agent's streets, with the receipts of that agent.
db::Table boxesOf(Id agent);

/// `SumNo` and `SumAmount` for each period, state and street of these receipts.
Sql handOver(const Sql& where);

// Rows of `placements::details`, the newest first.

/// Those that the agent placed and that still stand.
Sql placed(Id agent);
Sql removed(Id agent);

} // namespace emptiers
