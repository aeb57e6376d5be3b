#pragma once

#include "db/Edits.h"

/// The tables `Users` and `GroupUser`. The writes throw.
namespace users {

bool any();
/// The members of a group with its name; for group 0, those of all groups.
Sql listOf(Id group);
/// Every user's key and full name, for a list to choose from.
Sql names();
QByteArray pictureOf(Id user);

/// Makes the user the current one, if the name and the password are right; otherwise nobody is logged in.
bool logIn(const QString& userName, const QString& password);
bool hasPassword(Id user, const QString& password);
void setPassword(Id user, const QString& password);

struct User {
    Id UserId = 0;
    QString Name;
    QString Family;
    QString UserName;
    Id GroupUserId = 0;
    QString password; ///< As typed. Empty keeps the stored one.
    /// The stored user's fields as the form was filled. Of a stored user only what differs from them is written, and
    /// a field that another computer has changed since is refused, under its name in `names`.
    db::Columns shown = {};
    db::FieldNames names = {};
};
/// Stores the user in the place of `edited`, or as a new one for 0. A new number takes the user's work along; the
/// number of a removed user is refused.
void save(const User& user, Id edited);
/// Refuses the last administrator, and a user who has collected a receipt. What else names him keeps his number.
void remove(Id user);
/// Refuses when somebody else has been quicker.
void saveFirst(const User& user);
/// A number above every number that a user has or that a stored row names: a removed user's number is never given
/// again, so that his receipts, logs and stamps keep naming him and nobody else.
Id nextNumber();
/// Whether rows still name the number, though no user has it.
bool isNumberOfRemovedUser(Id number);
inline const QString removedUsersNumber =
    "این کد از آن کاربری است که حذف شده است و سوابق او با این کد ثبت شده اند. کد دیگری وارد کنید.";
bool isNameTaken(const QString& userName, Id edited);

struct Group {
    Id GroupUserId = 0;
    QString GroupName;
    QString Comment;
    db::Columns shown = {}; ///< As for a user.
    db::FieldNames names = {};
};
/// Stores the group in the place of `edited`, or as a new one for 0.
void saveGroup(const Group& group, Id edited);
void removeGroup(Id group);

} // namespace users
