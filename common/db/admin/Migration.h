#pragma once

#include "db/Connection.h"
#include "db/admin/Progress.h"

namespace db {

/// Moves an office from SQLite to an empty PostgreSQL database: the update scripts build the same version of the
/// schema there, and every row is copied. A row that the server will not take is an error, never skipped.
void migrate(Connection& sqlite, Connection& postgres, const Progress& progress);

} // namespace db
