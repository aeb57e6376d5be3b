#pragma once

#include "db/Connection.h"

namespace db {

enum class FileMode { Read, Write, Create };

/// An SQLite file that travels, such as a backup or the list of update scripts. Unlike a live database it keeps no
/// log beside it, and reading it changes nothing.
std::unique_ptr<Engine> sqliteFile(const QString& file, FileMode mode = FileMode::Read);

} // namespace db
