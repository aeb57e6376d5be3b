#include "support/SchemaCatalogue.h"

#include "core/Files.h"
#include "db/admin/Catalog.h"
#include "db/admin/Location.h"
#include "db/admin/UpdateScripts.h"

#include <QCoreApplication>

#include <QRegularExpression>
#include <QSet>

namespace {

/// The text of a definition that only SQLite's catalogue keeps as text: without comments and with single spaces.
QString definition(const QString& sql)
{
    static const QRegularExpression comment(R"(--[^\n]*|/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    return QString(sql).remove(comment).simplified();
}

QStringList texts(const db::Table& table)
{
    QStringList lines;
    for (const db::Row& row : table)
        lines << row.text(table.columns().first());
    return lines;
}

QStringList tableOnSqlite(db::Connection& connection, const QString& table, const QString& sql)
{
    const QString quoted = db::quotedName(table);
    QStringList lines;
    for (const db::Row& column : connection.run("PRAGMA table_info(" + quoted + ")"))
        lines << QString("column %1 #%2 %3 %4%5%6%7")
                     .arg(table, column.text("cid"), column.text("name"), column.text("type"),
                          column.number("notnull") ? " NOT NULL" : "",
                          column["dflt_value"].isNull() ? "" : " DEFAULT " + column.text("dflt_value"),
                          column.number("pk") ? " PRIMARY KEY " + column.text("pk") : "");

    QMap<qint64, QStringList> keys;
    for (const db::Row& key : connection.run("PRAGMA foreign_key_list(" + quoted + ")"))
        keys[key.number("id")] << QString("%1 -> %2.%3 ON UPDATE %4 ON DELETE %5 MATCH %6")
                                      .arg(key.text("from"), key.text("table"), key.text("to"), key.text("on_update"),
                                           key.text("on_delete"), key.text("match"));
    for (const QStringList& key : keys)
        lines << "foreign key " + table + ": " + key.join(", ");

    // The columns of an index are in the catalogue; an expression and a condition only in its text.
    for (const db::Row& index : connection.run("PRAGMA index_list(" + quoted + ")")) {
        const QString name = index.text("name");
        QStringList columns;
        bool expression = false;
        for (const db::Row& column : connection.run("PRAGMA index_xinfo(" + db::quotedName(name) + ")")) {
            if (!column.number("key"))
                continue;
            expression |= column.number("cid") == -2;
            columns << column.text("name") + (column.number("desc") ? " DESC" : "") + " " + column.text("coll");
        }
        QString line =
            QString("index %1 %2%3 (%4) from %5")
                .arg(table, name, index.number("unique") ? " UNIQUE" : "", columns.join(", "), index.text("origin"));
        if (expression || index.number("partial"))
            line +=
                ": " +
                definition(connection.query(Sql("SELECT sql FROM sqlite_schema WHERE name = ?", name))[0].text("sql"));
        lines << line;
    }
    // A check and a collation are kept only in the text of the table.
    if (sql.contains(QRegularExpression(R"(\b(CHECK|COLLATE)\b)", QRegularExpression::CaseInsensitiveOption)))
        lines << "table " + table + ": " + definition(sql);
    return lines;
}

QStringList schemaOnSqlite(db::Connection& connection)
{
    QStringList lines;
    for (const db::Row& object : connection.run("SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                                "WHERE name NOT LIKE 'sqlite_%' AND type <> 'index'")) {
        const QString type = object.text("type"), name = object.text("name");
        lines << type + " " + name;
        if (type == "table")
            lines << tableOnSqlite(connection, name, object.text("sql"));
        else
            lines
                << QString("%1 %2 on %3: %4").arg(type, name, object.text("tbl_name"), definition(object.text("sql")));
        if (type == "view")
            for (const db::Row& column : connection.run("PRAGMA table_info(" + db::quotedName(name) + ")"))
                lines << QString("column %1 #%2 %3 %4")
                             .arg(name, column.text("cid"), column.text("name"), column.text("type"));
    }
    return lines;
}

QStringList schemaOnPostgres(db::Connection& connection)
{
    const QString inSchema = " relnamespace = 'public'::regnamespace ";
    QStringList lines = texts(connection.run(
        "SELECT format('%s %s', CASE relkind WHEN 'r' THEN 'table' WHEN 'v' THEN 'view' WHEN 'S' THEN 'sequence' "
        "ELSE relkind::text END, relname) FROM pg_class WHERE relkind IN ('r', 'p', 'v', 'm', 'S') AND" +
        inSchema));
    lines << texts(connection.run(
        "SELECT format('column %s #%s %s %s%s%s%s', c.relname, "
        "row_number() OVER (PARTITION BY c.oid ORDER BY a.attnum), a.attname, format_type(a.atttypid, a.atttypmod), "
        "CASE WHEN a.attnotnull THEN ' NOT NULL' ELSE '' END, ' DEFAULT ' || pg_get_expr(d.adbin, d.adrelid), "
        "CASE WHEN a.attcollation <> t.typcollation THEN ' COLLATE ' || a.attcollation::regcollation::text END) "
        "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_type t ON t.oid = a.atttypid "
        "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE c.relkind IN ('r', 'p', 'v', 'm') AND a.attnum > 0 AND NOT a.attisdropped AND c." +
        inSchema));
    lines << texts(connection.run("SELECT format('constraint %s %s: %s', conrelid::regclass, conname, "
                                  "pg_get_constraintdef(oid)) FROM pg_constraint "
                                  "WHERE connamespace = 'public'::regnamespace"));
    lines << texts(connection.run("SELECT 'index ' || pg_get_indexdef(indexrelid) FROM pg_index "
                                  "JOIN pg_class ON pg_class.oid = indrelid WHERE" +
                                  inSchema));
    lines << texts(connection.run("SELECT 'trigger ' || pg_get_triggerdef(pg_trigger.oid) FROM pg_trigger "
                                  "JOIN pg_class ON pg_class.oid = tgrelid WHERE NOT tgisinternal AND" +
                                  inSchema));
    lines << texts(connection.run("SELECT format('view %s: %s', relname, pg_get_viewdef(oid)) FROM pg_class "
                                  "WHERE relkind IN ('v', 'm') AND" +
                                  inSchema));
    // A body is kept as it was written.
    for (const db::Row& function :
         connection.run("SELECT format('function %s(%s) %s %s %s', proname, pg_get_function_arguments(p.oid), "
                        "pg_get_function_result(p.oid), lanname, provolatile) AS head, prosrc FROM pg_proc p "
                        "JOIN pg_language l ON l.oid = prolang WHERE pronamespace = 'public'::regnamespace"))
        lines << function.text("head") + ": " + definition(function.text("prosrc"));
    return lines;
}

QString cellText(const Value& value)
{
    return value.isNull() ? "NULL" : value.text();
}

} // namespace

void applyFirstReleaseScript(db::Connection& connection)
{
    const QString script = readFile(QCoreApplication::applicationDirPath() + "/samples/release-1.0.sql");
    db::applyScript(connection, {.id = 1, .DBVer = 1, .AppVer = "1.0.0.0", .SqlText = script});
}

QStringList schemaOf(db::Connection& connection)
{
    QStringList lines =
        db::engineOf(connection) == db::EngineKind::SQLite ? schemaOnSqlite(connection) : schemaOnPostgres(connection);
    lines.sort();
    return lines;
}

QString linesMissingFrom(const QStringList& others, const QStringList& rows)
{
    const QSet<QString> present(others.begin(), others.end());
    QStringList missing;
    for (const QString& row : rows)
        if (!present.contains(row))
            missing << "    " + row;
    return missing.join('\n');
}

QStringList columnsOf(db::Connection& connection, const QString& table)
{
    return connection.run("SELECT * FROM " + db::quotedName(table) + " WHERE 1 = 0").columns();
}

QStringList rowsOf(db::Connection& connection, const QString& table, const QStringList& columns,
                   const QString& condition)
{
    QStringList quoted;
    for (const QString& column : columns.isEmpty() ? columnsOf(connection, table) : columns)
        quoted << db::quotedName(column);
    QStringList lines;
    for (const db::Row& row :
         connection.run("SELECT " + quoted.join(", ") + " FROM " + db::quotedName(table) + " WHERE " + condition)) {
        QStringList cells;
        for (int column = 0; column < quoted.size(); ++column)
            cells << cellText(row.at(column));
        lines << cells.join('|');
    }
    lines.sort();
    return lines;
}
