#pragma once

#include "db/admin/Backup.h"

/// Benevia's two backups. Both throw when any step fails, and then leave an earlier archive as it was.
namespace backups {

/// Whether closing the program should offer a backup.
bool isOfferedOnClose();
/// The database alone, into `DBPath` or else `BackUp`.
void makeOnClose(const db::Progress& progress = {});

/// With a `flashDrive`, the archive is also copied to that folder, but never over a file that is there.
void make(db::BackupKind kind, const QString& folder, const QString& flashDrive, const db::Progress& progress = {});

} // namespace backups
