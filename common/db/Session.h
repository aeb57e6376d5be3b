#pragma once

#include "db/Sql.h"
#include "db/Table.h"

/// The user who has logged in, as the database holds him now. Another computer may remove him, rename him or move him
/// to another group while he works, so he is read again by his key when a screen opens and when a command runs.
namespace session {

/// `UserId`, `UserName`, `Name`, `Family`, `Password`, `GroupUserId` and `GroupName` of the users that the condition,
/// on `u` for `Users`, chooses.
Sql users(const Sql& condition);

/// Makes the user of a row of users() the current one, and follows him from now on. A program that works under a
/// user's number without a login, as Courida does, follows nobody.
void begin(const db::Row& user);

enum class Found {
    Same,
    Renamed, ///< His names or his group's name have changed.
    Moved,   ///< He belongs to another group.
    Gone,    ///< He has been removed, or given another number: nobody is current any more.
};
/// Reads the user whom the program follows, by his key, and brings the current user up to date. Same when it follows
/// nobody, and when the connection is lost: then no command can store anything, and the one that restores it must run.
Found reread();

} // namespace session
