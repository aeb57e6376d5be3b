#pragma once

#include "db/Sql.h"

namespace db {

/// Updates the rows whose `keyColumn` is among the keys that `keys` selects, and returns how many it changed. The keys
/// are selected first, on their own: inside an update a server keeps every join of the selection, to mark the rows it
/// joins, and plans them anew.
qint64 updateAmong(const QString& table, const Sql& assignments, const QString& keyColumn, const Sql& keys);

} // namespace db
