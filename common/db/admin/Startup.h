#pragma once

#include "db/Connection.h"

namespace db {

/// On a fresh installation `EmptyDB` becomes `DB` and `DefaultFiles` becomes `Files`. An installation is fresh while
/// it has `EmptyDB` or its Setting.ini names no database, so this comes before anything writes that file.
void settleFolders();

/// The first step of Benevia's start: settles the folders, completes Setting.ini and reads all of it.
void prepareInstallation();

/// The second step: makes the configured database the program's connection. On the server computer the first start
/// creates it, and a detached one is attached; one that has gone missing is never replaced by a new one.
/// Throws a `Failure` whose text is the whole message for the user.
void openDatabase();

/// The start check's words for a database of version `found`, which is newer than this release's.
QString newerDatabaseText(qint64 found);

/// Makes `connection` the program's own, if the database is at the version of the last script that this release
/// carries. A program never works on a schema that is not its own: an older or a newer database throws a `Failure`
/// whose text tells what to do.
void useOwnDatabase(std::unique_ptr<Connection> connection);

} // namespace db
