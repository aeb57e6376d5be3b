#pragma once

#include "db/admin/UpdateScripts.h"

// A restore replaces the office's database with a file. Before it does, the file is judged: whatever it refuses
// leaves the database as it was.

namespace db {

inline constexpr auto DamagedBackupText =
    "فایل پشتیبان آسیب دیده است و برگردانده نشد. چیزی تغییر نکرد؛ پشتیبان دیگری را برگردانید.";

/// Makes a database just restored from a file, and not yet in use, one that this release runs: one of this system,
/// with every table and column of its schema, at `schemaVersion()`. An older one is brought up by the update scripts
/// of this installation. A database that is not this system's, or is newer, or that the scripts do not bring up,
/// throws a `Failure` in the user's words, and is to be discarded.
void makeRunnable(Connection& restored, const Progress& progress = {});

/// Logs `cause`, in the engine's words, and throws a `Failure` in the user's.
[[noreturn]] void refuseRestore(const std::exception& cause, const QString& words);

} // namespace db
