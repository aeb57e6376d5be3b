#pragma once

#include "db/Connection.h"

#include <optional>

namespace db {

/// A row of the table `Update` in DB.sqlite: one step of the schema.
struct UpdateScript {
    Id id = 0;
    qint64 DBVer = 0; ///< The version that the database has once the script has run.
    QString AppVer;   ///< The lowest program version that it may be applied under.
    QString Date;
    QString SqlText; ///< See db/admin/Script.h.
    QString Comment;
};
using UpdateScripts = std::vector<UpdateScript>;

/// Update/DB.sqlite of this installation.
QString scriptListFile();
/// In the order of `DBVer`.
UpdateScripts readScripts(const QString& file = scriptListFile());
/// Makes the file anew.
void writeScripts(const QString& file, const UpdateScripts& scripts);

/// The scripts that a database of `dbVersion` lacks; with an `appVersion`, only those before the first that it does
/// not allow.
UpdateScripts pendingScripts(UpdateScripts scripts, qint64 dbVersion, const std::optional<QString>& appVersion = {});

/// The number of the last of `scripts` that a program of `appVersion` applies: the version of its own schema.
qint64 schemaVersionOf(const UpdateScripts& scripts, const QString& appVersion);

/// The setting `DBVersion`; 0 for a database that has none.
qint64 databaseVersion(Connection& connection);

/// Runs a script and records its number, in one transaction. An empty script is skipped.
void applyScript(Connection& connection, const UpdateScript& script);
/// Applies those of `scripts` that the database lacks.
void applyPendingScripts(Connection& connection, const UpdateScripts& scripts = readScripts());

} // namespace db
