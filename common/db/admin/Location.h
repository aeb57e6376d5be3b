#pragma once

#include "db/Engine.h"

namespace db {

class Connection;

enum class EngineKind { SQLite, PostgreSQL };

/// "SQLite" or "PostgreSQL", as the setting `Engine` has them.
QString nameOf(EngineKind engine);
/// Ignores case, and throws for any other name.
EngineKind engineNamed(const QString& name);
EngineKind engineOf(const Connection& connection);

/// Where a database is, and how to log in to it.
struct Location {
    EngineKind engine = EngineKind::SQLite;
    ServerLogin login; ///< Only for PostgreSQL.
    QString name;
    QString file; ///< `MDFName` in `DBFolder`: on SQLite the database itself, on PostgreSQL its detached form.

    /// What Setting.ini says.
    static Location configured();
};

} // namespace db
