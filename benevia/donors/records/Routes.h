#pragma once

#include "db/Database.h"

/// Deletes an agent to whom nothing refers. Throws.
void removeAgent(Id agent);

/// Moves everything on the duplicate street to the kept one, which also takes the agents that it lacks, and deletes
/// the duplicate. Throws.
void mergeStreets(Id duplicate, Id kept);

/// The streets that have a collector, with `Mamor`, and `SumNo` and `SumAmount` of their running subscriptions.
Sql collectedStreets(const Sql& where, const Sql& order);
