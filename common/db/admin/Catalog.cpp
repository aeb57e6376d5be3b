#include "db/admin/Catalog.h"

#include "db/admin/Location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

QString quotedName(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QStringList tableNames(Connection& connection)
{
    const Sql tables = engineOf(connection) == EngineKind::SQLite
                           ? "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'"
                           : "SELECT tablename AS name FROM pg_tables WHERE schemaname = current_schema()";
    QStringList names = connection.query(tables).texts("name");
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool hasTable(Connection& connection, const QString& table)
{
    return tableNames(connection).contains(table, Qt::CaseInsensitive);
}

QStringList tableColumns(Connection& connection)
{
    const Sql columns =
        engineOf(connection) == EngineKind::SQLite
            ? "SELECT lower(t.name || '.' || c.name) AS name FROM sqlite_schema t, pragma_table_info(t.name) c "
              "WHERE t.type = 'table' AND t.name NOT GLOB 'sqlite_*'"
            : "SELECT lower(c.table_name || '.' || c.column_name) AS name FROM information_schema.columns c "
              "JOIN pg_tables t ON t.schemaname = c.table_schema AND t.tablename = c.table_name "
              "WHERE c.table_schema = current_schema()";
    QStringList names = connection.query(columns).texts("name");
    names.sort();
    return names;
}

QStringList textColumns(Connection& connection, const QString& table)
{
    const char* columns =
        engineOf(connection) == EngineKind::SQLite
            ? "SELECT name FROM pragma_table_info(?) WHERE type LIKE '%TEXT%' OR type LIKE '%CHAR%' ORDER BY cid"
            : "SELECT column_name AS name FROM information_schema.columns "
              "WHERE table_schema = current_schema() AND table_name = ? "
              "AND data_type IN ('text', 'character varying', 'character') ORDER BY ordinal_position";
    return connection.query(Sql(columns, table)).texts("name");
}

qint64 runNative(Connection& connection, const QString& statement)
{
    QSqlQuery query(connection.handle());
    query.setForwardOnly(true);
    if (!query.exec(statement))
        throw DatabaseError(connection.engine().classify(query.lastError()), query.lastError().text());
    return query.numRowsAffected();
}

} // namespace db
