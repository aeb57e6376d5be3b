#pragma once

#include "db/Connection.h"

/// Runs the first script of release 1.0.0.0, which made the schema of every office that began with that release.
void applyFirstReleaseScript(db::Connection& connection);

/// A database's schema as its engine's catalogue holds it, one line for each table, column, key, index, trigger,
/// function and view, sorted: two databases have one schema when they have the same lines.
QStringList schemaOf(db::Connection& connection);

/// The lines of `rows` that are not in `others`, for a message.
QString linesMissingFrom(const QStringList& others, const QStringList& rows);

/// Every row of a table that meets the condition, with all its columns or those given, one text each, sorted.
QStringList rowsOf(db::Connection& connection, const QString& table, const QStringList& columns = {},
                   const QString& condition = "1 = 1");
/// The table's columns, in their order.
QStringList columnsOf(db::Connection& connection, const QString& table);
