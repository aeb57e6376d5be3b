#include "frame/records/Users.h"

#include "core/Passwords.h"
#include "core/Text.h"
#include "core/VRVar.h"
#include "db/Permissions.h"
#include "db/Pictures.h"
#include "db/Session.h"

namespace users {
namespace {

/// Where a paid receipt names the user who took the money. These columns may hold 0, so they have no foreign key.
const QStringList collectorColumns{"EshterakGhabz.VosoolUserId", "GholakGhabz.VosoolUserId", "ZebhGhabz.VosoolUserId",
                                   "OrderGhabz.VosoolUserId", "Cash.VosoolUserId"};
/// The tables whose `UserId` has no foreign key either.
const QStringList tablesNamingUser{
    "Log",       "LogData",    "Person", "YadAvari", "LogCall",  "GholakGroup", "GholakRequest", "GholakRequestChange",
    "ZebhGhabz", "OrderGhabz", "Cash",   "Arzyaby",  "Tashvigh", "Takhalof"};

/// Every column that names a user by his number, as table.column.
QStringList numberColumns()
{
    QStringList columns = collectorColumns;
    for (const QString& table : tablesNamingUser)
        columns << table + ".UserId";
    return columns;
}

/// Left under the old number, a user's work would pass to whoever gets that number next.
void moveWork(Id from, Id to)
{
    for (const QString& column : collectorColumns)
        db::update(column.section('.', 0, 0), {{"VosoolUserId", to}}, equals(column, from));
    for (const QString& table : tablesNamingUser)
        db::update(table, {{"UserId", to}}, equals("UserId", from));
}

/// Yeh and kaf in one form on both sides: Basewright's letter fix rewrites stored names, and `KafoYe` typed ones.
Sql sameLetters(const QString& column, const QString& text)
{
    const QString persian = QStringLiteral(u"\u06CC\u06A9"), arabic = arabicLetters(persian);
    return Sql("REPLACE(REPLACE(?, ?, ?), ?, ?) = ?", Sql(column), persian.left(1), arabic.left(1), persian.right(1),
               arabic.right(1), arabicLetters(text));
}

/// The user of the name as typed, or else the one user whose name differs from it only in the forms of yeh and kaf.
db::Row userNamed(const QString& userName)
{
    if (const db::Table exact = db::query(session::users(Sql("u.UserName = ?", userName))); !exact.isEmpty())
        return exact[0];
    const db::Table alike = db::query(session::users(sameLetters("u.UserName", userName)));
    return alike.size() == 1 ? alike[0] : db::Row();
}

/// Whether a row names the user in one of the columns, each as table.column.
bool isNamedIn(const QStringList& columns, Id user)
{
    return std::ranges::any_of(
        columns, [user](const QString& column) { return db::exists(column.section('.', 0, 0), equals(column, user)); });
}

/// A digest cannot be refolded: the password may have been typed with either form of yeh and kaf when it was set.
bool passwordMatchesInAnyLetters(const QString& typed, const QString& stored)
{
    QStringList forms{typed, arabicLetters(typed), persianLetters(typed)};
    forms.removeDuplicates();
    return std::ranges::any_of(forms, [&](const QString& form) { return passwordMatches(form, stored); });
}

/// Without an administrator nobody could give a right back, and without any user anybody could make himself one.
void keepLastAdministrator(Id user)
{
    const Sql administrators("SELECT UserId FROM Users WHERE GroupUserId = ?", permissions::administrators);
    if (db::query(administrators).numbers("UserId") == std::vector{user})
        throw Refusal("دست کم یک کاربر باید در گروه مدیران سیستم بماند.");
}

/// Inserts a row for 0; of the row `edited` writes what the edit has changed.
void store(const QString& table, const QString& key, Id edited, const db::Edit& edit)
{
    Transaction transaction;
    if (edited == 0)
        db::insert(table, edit.entered);
    else
        db::updateEdits({table, key, edited, "این ردیف حذف شده است."}, edit);
    transaction.commit();
}

/// The administrators are known by the number of their group.
void keepAdministratorsGroup(Id group)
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
    const db::Row user = userNamed(userName);
    if (!user || !passwordMatchesInAnyLetters(password, user.text("Password")))
        return false;
    if (!isPasswordDigest(user.text("Password")))
        setPassword(user.number("UserId"), password);

    session::begin(user);
    return true;
}

bool hasPassword(Id user, const QString& password)
{
    const db::Row row = db::find("Users", "UserId", user);
    return row && passwordMatchesInAnyLetters(password, row.text("Password"));
}

void setPassword(Id user, const QString& password)
{
    store("Users", "UserId", user, {.entered = {{"Password", passwordDigest(password)}}});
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

    const bool renumbered = edited != 0 && edited != user.UserId;
    Transaction transaction;
    if ((edited == 0 || renumbered) && isNumberOfRemovedUser(user.UserId))
        throw Refusal(removedUsersNumber);
    if (user.GroupUserId != permissions::administrators)
        keepLastAdministrator(edited);
    store("Users", "UserId", edited, {user.shown, columns, user.names});
    if (renumbered)
        moveWork(edited, user.UserId);
    transaction.commit();
    if (renumbered && edited == CurrentUserId)
        CurrentUserId = user.UserId;
}

void remove(Id user)
{
    Transaction transaction;
    keepLastAdministrator(user);
    if (isNamedIn(collectorColumns, user))
        throw Refusal("این کاربر قبض وصول کرده است و حذف نمی شود. برای بستن دسترسی او، کلمه عبورش را تغییر دهید.");
    db::remove("Users", equals("UserId", user));
    transaction.commit();
}

void saveFirst(const User& user)
{
    Transaction transaction;
    if (any())
        throw Refusal("مدیر سیستم پیش از این تعریف شده است.");
    save(user, 0);
    transaction.commit();
}

Id nextNumber()
{
    Id largest = db::proposedKey("Users", "UserId") - 1;
    for (const QString& column : numberColumns())
        largest = std::max(largest, db::proposedKey(column.section('.', 0, 0), column.section('.', 1)) - 1);
    return largest + 1;
}

bool isNumberOfRemovedUser(Id number)
{
    return !db::exists("Users", equals("UserId", number)) && isNamedIn(numberColumns(), number);
}

bool isNameTaken(const QString& userName, Id edited)
{
    return db::exists("Users", allOf({sameLetters("UserName", userName), Sql("UserId <> ?", edited)}));
}

void saveGroup(const Group& group, Id edited)
{
    if (group.GroupUserId != edited)
        keepAdministratorsGroup(edited);
    const db::Columns columns{
        {"GroupUserId", group.GroupUserId}, {"GroupName", group.GroupName}, {"Comment", group.Comment}};
    store("GroupUser", "GroupUserId", edited, {group.shown, columns, group.names});
    // Its permissions have moved with it, and a number without any would be denied nothing.
    if (edited != 0 && edited == CurrentGroupUserId)
        CurrentGroupUserId = group.GroupUserId;
}

void removeGroup(Id group)
{
    keepAdministratorsGroup(group);
    db::remove("GroupUser", equals("GroupUserId", group));
}

} // namespace users
