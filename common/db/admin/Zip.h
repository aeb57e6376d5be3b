#pragma once

#include "db/admin/Progress.h"

#include <QList>
#include <QString>

// All of this throws a `Failure`. An archive is outside input: one with an absolute name, a ".." or a link among its
// entries is refused whole, before anything is written.

namespace db {

struct ZipEntry {
    QString name;
    QString source; ///< The file that is stored under the name; empty for a folder.
};

/// An entry for each file under `folder`, named `prefix` followed by its path there.
QList<ZipEntry> zipEntriesOf(const QString& folder, const QString& prefix = {});

/// An older archive is replaced only once the new one is complete.
void writeZip(const QString& archive, const QList<ZipEntry>& entries, const Progress& progress = {});

qint64 unpackedSize(const QString& archive);

/// Extracts into a folder that should be new. Programs stay executable, and damaged content is an error.
void extractZip(const QString& archive, const QString& folder, const Progress& progress = {});

} // namespace db
