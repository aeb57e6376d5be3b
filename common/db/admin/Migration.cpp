#include "db/admin/Migration.h"

#include "core/ErrorLog.h"
#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "db/admin/UpdateScripts.h"

namespace db {
namespace {

constexpr int rowsPerInsert = 50;

void buildSchema(Connection& source, Connection& target)
{
    // The first script makes the newest schema, which is the source's only once it has every script.
    const qint64 version = databaseVersion(source);
    const UpdateScripts scripts = readScripts();
    if (scripts.empty() || scripts.back().DBVer < version)
        throw Failure("نسخه این پایگاه داده از نرم افزار جدیدتر است. ابتدا نرم افزار را بروزرسانی کنید.");
    if (scripts.back().DBVer > version)
        throw Failure(QString("نسخه این پایگاه داده از نرم افزار قدیمی تر است. ") + UpdateDatabaseText);
    applyPendingScripts(target, scripts);

    // Tables that the office has added by hand.
    const QStringList built = tableNames(target);
    for (const QString& table : tableNames(source))
        if (!built.contains(table, Qt::CaseInsensitive))
            target.run(source.query(Sql("SELECT sql FROM sqlite_schema WHERE name = ?", table))[0].text("sql"));
}

void copyRows(const Table& rows, Connection& target, const QString& table, const std::function<void()>& afterInsert)
{
    QStringList columns;
    for (const QString& column : rows.columns())
        columns << quotedName(column.toLower());
    const Sql insert("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES");

    std::vector<Sql> tuples;
    for (const Row& row : rows) {
        std::vector<Value> values;
        for (int column = 0; column < columns.size(); ++column)
            values.push_back(row.at(column));
        tuples.emplace_back("(?)", listOf(values));
        if (tuples.size() == rowsPerInsert || row.index() == rows.size() - 1) {
            target.execute(insert + joined(std::exchange(tuples, {}), ", "));
            afterInsert();
        }
    }
}

} // namespace

void migrate(Connection& sqlite, Connection& postgres, const Progress& progress)
{
    buildSchema(sqlite, postgres);

    Transaction transaction(postgres);
    postgres.run("SET LOCAL idle_in_transaction_session_timeout = 0");

    // The foreign keys are lifted while the rows arrive, and check all of them when they come back.
    const Table foreignKeys = postgres.query(
        "SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', conrelid::regclass, conname) AS lift, "
        "format('ALTER TABLE %s ADD CONSTRAINT %I %s', conrelid::regclass, conname, pg_get_constraintdef(oid)) AS back "
        "FROM pg_constraint WHERE contype = 'f'");
    for (const QString& statement : foreignKeys.texts("lift"))
        runNative(postgres, statement);

    const QStringList tables = tableNames(sqlite);
    for (qsizetype done = 0; done < tables.size(); ++done) {
        const QString target = quotedName(tables[done].toLower());
        runNative(postgres, "DELETE FROM " + target); // the first rows, which the scripts have just inserted
        copyRows(sqlite.run("SELECT * FROM " + quotedName(tables[done])), postgres, target,
                 [&] { report(progress, done, tables.size()); });
    }

    for (const QString& statement : foreignKeys.texts("back"))
        runNative(postgres, statement);
    transaction.commit();
    postgres.run("ANALYZE");
}

} // namespace db
