#pragma once

#include "frame/records/Lookups.h"

/// What an agent does. A street has at most one agent in each role.
enum class AgentRole { Any, Collector, Emptier, Deliverer };

/// The column of `Street` that holds its agent in a role, which may not be `Any`.
QString streetAgentColumn(AgentRole role);
/// A condition on `Mamor`.
Sql agentHasRole(AgentRole role);
/// A condition on `Street`: it has an agent in that role.
Sql streetHasAgent(AgentRole role);
/// An expression: the name and the family of the agent joined as `alias`; empty where there is none.
QString agentName(const QString& alias = "Mamor");

namespace lookups {

enum Rows { Active, All };

/// As family and name.
Sql agents(AgentRole role, Rows rows = Active);
/// As name and family.
Sql agentsByName(AgentRole role, Rows rows = Active);
/// The streets that have an agent in the role.
Sql streets(AgentRole role, Rows rows = Active);
/// The streets of one agent; for NULL, of any.
Sql streetsOf(AgentRole role, const Value& agent, Rows rows = Active);

/// By name alone. `FillGroupCombo` gives them as a tree.
Sql groups();
Sql tags();
Sql properties();
Sql rates();
Sql prefixes();
Sql suffixes();

Sql branches();
/// `Active` leaves out those that no new subscription may take.
Sql periodTypes(Rows rows = All);
Sql removalReasons();
Sql removalReasonsByName();
/// What a receipt can have printed on it, the newest first.
Sql receiptTexts();

} // namespace lookups
