#pragma once

#include "core/Paths.h"
#include "core/platform/Computer.h"
#include "db/admin/Administration.h"

// A backup is a zip archive with any of: the database as <name>.bak, the documents as the folder Files, and the file
// of the program that made it. Any program restores any of them, by their content.

namespace db {

enum class BackupKind { Database, Files, Full };

/// The parts that are not empty and the parts of the date, joined by "_": org_Main_1403_05_09.
QString backupName(const QString& organization, const QString& database, const QString& solarDate);

struct BackupRequest {
    BackupKind kind = BackupKind::Full;
    QString name;
    QString folder = backupFolder();
    bool keepEarlier = false; ///< An archive of the same name stays as it is, and this one gets the next free number.
    QString documents = filesFolder();
    QString program = programFile();
};

/// The database could not be backed up. The text is the engine's.
class DatabaseBackupFailure : public Failure {
public:
    using Failure::Failure;
};

/// Returns the path of the archive. Any step that fails throws, and leaves an earlier archive as it was.
QString makeBackup(const Administration& database, const BackupRequest& request, const Progress& progress = {});

struct RestoreRequest {
    QString archive;
    QString workFolder; ///< Where there is room for `unpackedSize(archive)`; by default beside the archive.
    QString documents = filesFolder();
    QString program = installedProgram(); ///< Only a file of the same name replaces it.
    QString oldProgramSuffix = "_old";    ///< The program that is replaced is kept with this after its name.
};

/// Throws if nothing was restored: the archive is damaged, unsafe or holds nothing, or the database did not take it.
/// Otherwise returns a message for each later step (documents, program) that failed; none means complete success.
/// The program's connection is opened anew.
[[nodiscard]] QStringList restoreBackup(Administration& database, const RestoreRequest& request,
                                        const Progress& progress = {});

/// The question before a backup or a restore.
bool confirmLongWork();

} // namespace db
