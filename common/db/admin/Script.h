#pragma once

#include "db/Connection.h"

// A script is SQL text in batches, and a batch is statements that end in semicolons. A batch that begins with the
// comment "-- only: SQLite" or "-- only: PostgreSQL" is skipped on the other engine.

namespace db {

/// Cuts at the whole word GO outside quotes and comments, and drops the batches that hold no statement.
QStringList cutScript(const QString& script, Qt::CaseSensitivity goCase = Qt::CaseSensitive);

/// Runs the statements of one batch, in no transaction of its own, and returns the number of rows they changed.
qint64 runBatch(Connection& connection, const QString& batch);

/// The statements of a script that run on the connection's engine, in their order.
QStringList statementsToRun(const Connection& connection, const QString& script);
/// Runs one of them, and returns the number of rows that it changed.
qint64 runStatement(Connection& connection, const QString& statement);

} // namespace db
