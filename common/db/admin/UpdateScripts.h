#pragma once

#include "db/Connection.h"
#include "db/admin/Progress.h"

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

/// The number of the last script of this release: the database's version that its programs are made for.
qint64 schemaVersion();

/// Update/DB.sqlite of this installation. Script 1 makes the whole schema; each later one brings a database of the
/// number before it to its own (docs/updates.md).
QString scriptListFile();
/// In the order of `DBVer`.
UpdateScripts readScripts(const QString& file = scriptListFile());
/// Makes the file anew.
void writeScripts(const QString& file, const UpdateScripts& scripts);

/// The scripts that a database of `dbVersion` lacks; with an `appVersion`, only those before the first that it does
/// not allow. A new database, of version 0, lacks only the first, which leaves it at the number of the last.
UpdateScripts pendingScripts(UpdateScripts scripts, qint64 dbVersion, const std::optional<QString>& appVersion = {});

/// The setting `DBVersion`; 0 for a database that has none.
qint64 databaseVersion(Connection& connection);

/// Runs a script and records its number, in one transaction, telling `progress` the share of its statements that
/// have run. An empty script is skipped.
void applyScript(Connection& connection, const UpdateScript& script, const Progress& progress = {});
/// Applies them in turn, each as `applyScript` does, telling `progress` the share of the whole that has run: each
/// script is an equal part of it. Returns the numbers of those that were not empty.
std::vector<qint64> applyScripts(Connection& connection, const UpdateScripts& scripts, const Progress& progress = {});
/// Applies those of `scripts` that the database lacks.
void applyPendingScripts(Connection& connection, const UpdateScripts& scripts = readScripts());

} // namespace db
