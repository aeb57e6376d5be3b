#pragma once

#include "db/Edits.h"

/// Changes what was edited of the agent `edited`, refusing what another computer has changed meanwhile, or for 0
/// enters an active one, and answers his key. Throws.
Id saveAgent(Id edited, const db::Edit& edit);
/// Deletes an agent to whom nothing refers. Throws.
void removeAgent(Id agent);

Outcome setOnStreet(Id street, const QString& column, const Value& value);
/// Moves everything on the duplicate street to the kept one, which also takes the agents that it lacks, and deletes
/// the duplicate. Throws.
void mergeStreets(Id duplicate, Id kept);

/// The streets that have a collector, with `Mamor`, and `SumNo` and `SumAmount` of their running subscriptions.
Sql collectedStreets(const Sql& where, const Sql& order);
