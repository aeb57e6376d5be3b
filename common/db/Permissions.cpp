#include "db/Permissions.h"

#include "db/Database.h"

namespace permissions {

namespace {

QSet<QString> actionsWhere(const QString& formName, Id group, const Sql& denied)
{
    if (group == administrators)
        return {};
    const QStringList names = db::query(Sql(R"(
        SELECT a.ActionName FROM Action a JOIN Form f ON f.FormId = a.FormId
        LEFT JOIN SecurityAction s ON s.ActionId = a.ActionId AND s.GroupUserId = ?
        WHERE f.FormName = ? AND a.ActionName <> '' AND ?)",
                                            group, formName, denied))
                                  .texts("ActionName");
    return {names.begin(), names.end()};
}

} // namespace

bool mayOpen(const QString& formName, Id group)
{
    return group == administrators ||
           !db::exists("SecurityForm s JOIN Form f ON f.FormId = s.FormId",
                       Sql("f.FormName = ? AND s.GroupUserId = ? AND s.Security = 0", formName, group));
}

QSet<QString> deniedActions(const QString& formName, Id group)
{
    return actionsWhere(formName, group, "f.Form = 1 AND s.Security = 0");
}

QSet<QString> deniedMenuActions(Id group)
{
    return actionsWhere("MainForm", group, "COALESCE(s.Security, 0) = 0");
}

db::Table userGroups()
{
    return db::query("SELECT GroupUserId, GroupName FROM GroupUser WHERE GroupUserId > 0 ORDER BY GroupUserId");
}

} // namespace permissions
