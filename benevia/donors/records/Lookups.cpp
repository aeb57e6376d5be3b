#include "donors/records/Lookups.h"

#include "db/Phrases.h"

namespace {

Sql only(lookups::Rows rows)
{
    return rows == lookups::Active ? "Active = 1" : Sql();
}

Sql agentsAs(const QString& first, const QString& second, AgentRole role, lookups::Rows rows)
{
    return Sql("SELECT MamorId, " + joinedNames(first, second) + " AS Mamor FROM Mamor WHERE ? ORDER BY ?, ?, MamorId",
               allOf({agentHasRole(role), only(rows)}), alphabetical(first), alphabetical(second));
}

} // namespace

QString streetAgentColumn(AgentRole role)
{
    switch (role) {
    case AgentRole::Collector:
        return "MamorVosoolId";
    case AgentRole::Emptier:
        return "MamorTakhliehId";
    case AgentRole::Deliverer:
        return "MamorTahvilId";
    case AgentRole::Any:
        break;
    }
    throw std::logic_error("A street has no agent without a role");
}

Sql agentHasRole(AgentRole role)
{
    switch (role) {
    case AgentRole::Collector:
        return "MGhabz = 1";
    case AgentRole::Emptier:
        return "MGholak = 1";
    case AgentRole::Deliverer:
        return "MOrderCash = 1";
    case AgentRole::Any:
        break;
    }
    return allOf({});
}

Sql streetHasAgent(AgentRole role)
{
    return role == AgentRole::Any ? allOf({}) : Sql(streetAgentColumn(role) + " IS NOT NULL");
}

QString agentName(const QString& alias)
{
    return joinedNames(alias + ".MamorName", alias + ".MamorFamily");
}

namespace lookups {

Sql agents(AgentRole role, Rows rows)
{
    return agentsAs("MamorFamily", "MamorName", role, rows);
}

Sql agentsByName(AgentRole role, Rows rows)
{
    return agentsAs("MamorName", "MamorFamily", role, rows);
}

Sql streets(AgentRole role, Rows rows)
{
    return streetsOf(role, {}, rows);
}

Sql streetsOf(AgentRole role, const Value& agent, Rows rows)
{
    const Sql served = agent.isNull() ? streetHasAgent(role) : equals(streetAgentColumn(role), agent);
    return byName("Street", "StreetId", "StreetName", allOf({served, only(rows)}));
}

Sql groups()
{
    return byKey("Groups", "GroupId", "GroupName");
}

Sql tags()
{
    return byName("Tag", "TagId", "TagName");
}

Sql properties()
{
    return byName("Property", "PropertyId", "PropertyName");
}

Sql rates()
{
    return byKey("Rate", "RateId", "RateName");
}

Sql prefixes()
{
    return byName("PreNames", "PreNameId", "PreNameText");
}

Sql suffixes()
{
    return byName("PostNames", "PostNameId", "PostNameText");
}

Sql branches()
{
    return byKey("Branch", "BranchId", "BranchName");
}

Sql periodTypes(Rows rows)
{
    return byKey("GhabzType", "GhabzTypeId", "GhabzTypeName", rows == Active ? "Show = 1" : Sql());
}

Sql removalReasons()
{
    return byKey("HazfType", "HazfTypeId", "HazfTypeName");
}

Sql removalReasonsByName()
{
    return byName("HazfType", "HazfTypeId", "HazfTypeName");
}

Sql receiptTexts()
{
    return "SELECT MatnId, MatnText FROM Matn ORDER BY MatnId DESC";
}

} // namespace lookups
