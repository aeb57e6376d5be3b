#include "db/Session.h"

#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/Database.h"

#include <QSqlDatabase>

namespace session {
namespace {

bool isLost()
{
    return !db::isConnected() || !std::as_const(db::connection()).handle().isOpen();
}

} // namespace

Sql users(const Sql& condition)
{
    return Sql(R"(
        SELECT u.UserId, u.UserName, u.Name, u.Family, u.Password, u.GroupUserId, g.GroupName
        FROM Users u LEFT JOIN GroupUser g ON g.GroupUserId = u.GroupUserId WHERE ?)",
               condition);
}

void begin(const db::Row& user)
{
    CurrentUserId = user.number("UserId");
    CurrentUserName = user.text("UserName");
    CurrentUserFirstName = user.text("Name");
    CurrentUserFamily = user.text("Family");
    CurrentGroupUserId = user.number("GroupUserId");
    CurrentGroupName = user.text("GroupName");
    UserFullName = CurrentUserFirstName + "  " + CurrentUserFamily;
    CurrentUserLoggedIn = LoggedInThisRun = true;
}

Found reread()
{
    if (!CurrentUserLoggedIn || isLost())
        return Found::Same;
    const db::Row user = db::queryRow(users(Sql("u.UserId = ?", CurrentUserId)));
    if (!user) {
        clearCurrentUser();
        return Found::Gone;
    }
    const Id group = CurrentGroupUserId;
    const QStringList names{CurrentUserName, CurrentUserFirstName, CurrentUserFamily, CurrentGroupName};
    begin(user);
    if (CurrentGroupUserId != group)
        return Found::Moved;
    return names == QStringList{CurrentUserName, CurrentUserFirstName, CurrentUserFamily, CurrentGroupName}
               ? Found::Same
               : Found::Renamed;
}

} // namespace session
