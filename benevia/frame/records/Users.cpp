#include "frame/records/Users.h"

#include "core/Passwords.h"
#include "core/VRVar.h"
#include "db/Permissions.h"
#include "db/Pictures.h"

namespace users {
namespace {

void store(const QString& table, const QString& key, Id edited, const db::Columns& columns)
{
    Transaction transaction;
    if (edited == 0)
        db::insert(table, columns);
    else if (db::update(table, columns, equals(key, edited)) == 0)
        throw Refusal("این ردیف حذف شده است.");
    transaction.commit();
}

/// The administrators are known by the number of their group.
void keepAdministrators(Id group)
{
    if (group == permissions::administrators)
        throw Refusal("گروه مدیران سیستم حذف نمی شود و کد آن تغییر نمی کند.");
}

} // namespace

bool any()
{
    return db::count("Users") > 0;
}

Sql listOf(Id group)
{
    return Sql(R"(
        SELECT u.UserId, u.Name, u.Family, u.UserName, g.GroupName
        FROM Users u LEFT JOIN GroupUser g ON g.GroupUserId = u.GroupUserId
        WHERE ? ORDER BY u.UserId)",
               group == 0 ? Sql("u.GroupUserId > 0") : equals("u.GroupUserId", group));
}

Sql names()
{
    return "SELECT UserId, COALESCE(Name, '') || ' ' || COALESCE(Family, '') AS FullName FROM Users ORDER BY UserId";
}

QByteArray pictureOf(Id user)
{
    return TLib::LoadPic("Users", "Pic", "UserId", user);
}

bool logIn(const QString& userName, const QString& password)
{
    clearCurrentUser();
    const db::Row user = db::queryRow(Sql(R"(
        SELECT u.*, g.GroupName FROM Users u LEFT JOIN GroupUser g ON g.GroupUserId = u.GroupUserId
        WHERE u.UserName = ?)",
                                          userName));
    if (!user || !passwordMatches(password, user.text("Password")))
        return false;
    if (!isPasswordDigest(user.text("Password")))
        setPassword(user.number("UserId"), password);

    CurrentUserId = user.number("UserId");
    CurrentUserName = user.text("UserName");
    CurrentUserFirstName = user.text("Name");
    CurrentUserFamily = user.text("Family");
    CurrentGroupUserId = user.number("GroupUserId");
    CurrentGroupName = user.text("GroupName");
    UserFullName = CurrentUserFirstName + "  " + CurrentUserFamily;
    return true;
}

bool hasPassword(Id user, const QString& password)
{
    const db::Row row = db::find("Users", "UserId", user);
    return row && passwordMatches(password, row.text("Password"));
}

void setPassword(Id user, const QString& password)
{
    store("Users", "UserId", user, {{"Password", passwordDigest(password)}});
}

void save(const User& user, Id edited)
{
    db::Columns columns{{"UserId", user.UserId},
                        {"Name", user.Name},
                        {"Family", user.Family},
                        {"UserName", user.UserName},
                        {"GroupUserId", user.GroupUserId}};
    if (edited == 0 || !user.password.isEmpty())
        columns.emplace_back("Password", passwordDigest(user.password));
    store("Users", "UserId", edited, columns);
    if (edited != 0 && edited == CurrentUserId)
        CurrentUserId = user.UserId;
}

void saveFirst(const User& user)
{
    Transaction transaction;
    if (any())
        throw Refusal("مدیر سیستم پیش از این تعریف شده است.");
    save(user, 0);
    transaction.commit();
}

bool isNameTaken(const QString& userName, Id edited)
{
    return db::exists("Users", Sql("UserName = ? AND UserId <> ?", userName, edited));
}

void saveGroup(const Group& group, Id edited)
{
    if (group.GroupUserId != edited)
        keepAdministrators(edited);
    store("GroupUser", "GroupUserId", edited,
          {{"GroupUserId", group.GroupUserId}, {"GroupName", group.GroupName}, {"Comment", group.Comment}});
    // Its permissions have moved with it, and a number without any would be denied nothing.
    if (edited != 0 && edited == CurrentGroupUserId)
        CurrentGroupUserId = group.GroupUserId;
}

void removeGroup(Id group)
{
    keepAdministrators(group);
    db::remove("GroupUser", equals("GroupUserId", group));
}

} // namespace users
