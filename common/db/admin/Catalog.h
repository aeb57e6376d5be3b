#pragma once

#include "db/Connection.h"

namespace db {

/// A name from outside as an identifier, exactly as it is spelled.
QString quotedName(const QString& name);

/// The tables as the engine spells them (PostgreSQL in lower case), sorted, without views.
QStringList tableNames(Connection& connection);
bool hasTable(Connection& connection, const QString& table);
/// "table.column" for each column of each table, in lower case, sorted.
QStringList tableColumns(Connection& connection);
/// The columns of a table that hold text.
QStringList textColumns(Connection& connection, const QString& table);

/// Runs a statement in the engine's own dialect, untranslated. For a statement that changes rows,
/// returns their number.
qint64 runNative(Connection& connection, const QString& statement);

} // namespace db
