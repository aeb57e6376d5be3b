#include "frame/records/PermissionTree.h"

#include "db/Database.h"
#include "db/Permissions.h"

#include <map>

namespace permissions {
namespace {

class TreeReader {
public:
    explicit TreeReader(Id group) : group(group)
    {
        for (const db::Row& form : db::query(Sql(R"(
            SELECT f.*, s.Security FROM Form f LEFT JOIN SecurityForm s ON s.FormId = f.FormId AND s.GroupUserId = ?
            WHERE f.FormId <> 0 ORDER BY f.Sort, f.FormId)",
                                                 group)))
            formsUnder[form.number("ParentId")].push_back(form);

        for (const db::Row& action : db::query(Sql(R"(
            SELECT a.*, f.FormName, s.Security FROM Action a JOIN Form f ON f.FormId = a.FormId
            LEFT JOIN SecurityAction s ON s.ActionId = a.ActionId AND s.GroupUserId = ?
            ORDER BY a.Sort, a.ActionId)",
                                                   group))) {
            const Id parent = action.number("ParentId");
            (parent == 0 ? actionsOfForm[action.number("FormId")] : actionsUnder[parent]).push_back(action);
        }
    }

    Node filled(Node node)
    {
        const bool isForm = node.kind == Node::Kind::Form;
        for (const db::Row& row : (isForm ? actionsOfForm : actionsUnder)[node.id])
            node.children.push_back(nodeOf(row, Node::Kind::Action, "Action", row.text("FormName") != "MainForm"));
        if (isForm) {
            for (const db::Row& row : formsUnder[node.id])
                node.children.push_back(nodeOf(row, Node::Kind::Form, "Form", true));
        }
        return node;
    }

private:
    Node nodeOf(const db::Row& row, Node::Kind kind, const QString& table, bool byDefault)
    {
        const bool stored = row.isNull("Security") ? byDefault : row.flag("Security");
        return filled({.kind = kind,
                       .id = row.number(table + "Id"),
                       .caption = row.text(table + "Caption"),
                       .settable = row.flag(table),
                       .byDefault = byDefault,
                       .allowed = stored || group == administrators});
    }

    Id group;
    std::map<Id, std::vector<db::Row>> formsUnder, actionsOfForm, actionsUnder;
};

/// The row that holds a group's permission for a node. It may not exist.
class Permission {
public:
    Permission(const Node& node, Id group)
        : node(node), group(group), kind(node.kind == Node::Kind::Form ? "Form" : "Action"), table("Security" + kind),
          where(allOf({equals(kind + "Id", node.id), equals("GroupUserId", group)}))
    {
    }

    bool isAllowed() const
    {
        const Value stored = db::queryValue(Sql("SELECT Security FROM " + table + " WHERE ?", where));
        return stored.isNull() ? node.byDefault : stored.flag();
    }

    void set(bool allowed) const
    {
        if (db::update(table, {{"Security", allowed}}, where) == 0)
            db::insertNumbered(table, table + "Id",
                               {{kind + "Id", node.id}, {"GroupUserId", group}, {"Security", allowed}});
    }

private:
    const Node& node;
    Id group;
    QString kind;
    QString table;
    Sql where;
};

void setLeaves(const Node& parent, Id group, bool allowed)
{
    for (const Node& node : parent.children) {
        if (node.kind == Node::Kind::Action && node.settable && node.children.empty())
            Permission(node, group).set(allowed);
        setLeaves(node, group, allowed);
    }
}

} // namespace

Node treeOf(Id group)
{
    return TreeReader(group).filled({.caption = "فرم ها"});
}

Outcome toggle(const Node& node, Id group)
{
    if (!node.settable)
        return Outcome::Refused;
    return operation([&] {
        if (group == administrators)
            throw Refusal("مدیران سیستم همیشه به همه بخش ها دسترسی دارند.");
        const Permission permission(node, group);
        const bool allowed = !permission.isAllowed();
        permission.set(allowed);
        if (node.kind == Node::Kind::Form)
            setLeaves(node, group, allowed);
    });
}

} // namespace permissions
