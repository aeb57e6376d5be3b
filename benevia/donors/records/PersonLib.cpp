#include "donors/records/PersonLib.h"

#include "db/Database.h"

namespace {

/// Visits `group` (at depth 0) and all below it, depth first.
void walkDown(Id group, const std::function<void(Id group, int depth)>& visit)
{
    std::set<Id> seen; // a damaged tree may hold a circle
    const std::function<void(Id, int)> descend = [&](Id current, int depth) {
        if (!seen.insert(current).second)
            return;
        visit(current, depth);
        for (const Id child : GetGroupChildren(current))
            descend(child, depth + 1);
    };
    descend(group, 0);
}

Sql membership(Id group, Id donor)
{
    return Sql("PersonId = ? AND GroupId = ?", donor, group);
}

} // namespace

Id NewPersonId()
{
    return db::nextBranchKey("Person", "PersonId");
}

Id NewPersonAccId()
{
    return db::nextBranchKey("PersonAcc", "PersonAccId");
}

void setDonorFlag(Id donor, const QString& flag, bool set)
{
    db::update("Person", {{flag, set}}, equals("PersonId", donor));
}

std::vector<Id> GetGroupAncestors(Id group)
{
    std::vector<Id> ancestors;
    for (Id parent = group;;) {
        parent = db::find("Groups", "GroupId", parent).number("ParentId");
        if (parent <= 0 || parent == group || std::ranges::count(ancestors, parent) > 0)
            return ancestors;
        ancestors.push_back(parent);
    }
}

std::vector<Id> GetGroupChildren(Id group)
{
    return db::query(Sql("SELECT GroupId FROM Groups WHERE ParentId = ? ORDER BY SortId NULLS FIRST, GroupId", group))
        .numbers("GroupId");
}

db::Table FillGroupCombo()
{
    db::Table items({"GroupId", "Caption"});
    walkDown(0, [&](Id group, int depth) {
        if (depth == 0)
            return;
        const QString name = db::find("Groups", "GroupId", group).text("GroupName");
        items.append({group, QString(QString::number(group) + ": " + QString("|-").repeated(depth - 1) + name)});
    });
    return items;
}

Outcome AddPersonToGroup(Id group, Id donor)
{
    return operation([&] {
        std::vector<Id> groups = GetGroupAncestors(group);
        groups.push_back(group);
        for (const Id joined : groups) {
            if (!db::exists("PersonGroup", membership(joined, donor)))
                db::insert("PersonGroup", {{"PersonId", donor}, {"GroupId", joined}});
        }
    });
}

Outcome RemovePersonFromGroup(Id group, Id donor)
{
    return operation(
        [&] { walkDown(group, [&](Id left, int) { db::remove("PersonGroup", membership(left, donor)); }); });
}
