#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "db/admin/Location.h"
#include "db/admin/UpdateScripts.h"
#include "demo/Demo.h"
#include "support/Fixtures.h"
#include "support/SchemaCatalogue.h"

#include <QCoreApplication>

namespace {

/// The tables that this release added and that cannot know their past: a database of 1.0 gains them empty.
const QStringList startEmpty{"VoucherExport", "BirthdayGreeting"};

/// The rows that an update keeps as they are: all but the version of the database.
QString unchangedRows(const QString& table)
{
    return table.compare("Setting", Qt::CaseInsensitive) == 0 ? "SettingName <> 'DBVersion'" : "1 = 1";
}

void expectSame(const QStringList& updated, const QStringList& made, const QString& what)
{
    EXPECT_TRUE(updated == made) << qPrintable(what) << "\nonly in a new database:\n"
                                 << qPrintable(linesMissingFrom(updated, made)) << "\nonly in the updated one:\n"
                                 << qPrintable(linesMissingFrom(made, updated));
}

/// A database of release 1.0.0.0 beside the new one.
class UpdatedSchema : public DatabaseTest {
protected:
    UpdatedSchema()
    {
        if (TestDatabase::onPostgres()) {
            const QString name = QString("release_1_0_%1").arg(QCoreApplication::applicationPid());
            serverDatabase.emplace(name);
            older = std::make_unique<db::Connection>(db::postgres(TestDatabase::server(), name));
        } else {
            older = std::make_unique<db::Connection>(
                db::sqlite(installation.folder() + "/release-1.0.sqlite", db::IfMissing::Create));
        }
        applyFirstReleaseScript(*older);
    }

    /// Replaces the rows of each table of the older database by the new one's, in the columns that it has.
    void copyRowsIntoOlder()
    {
        const bool onSqlite = db::engineOf(*older) == db::EngineKind::SQLite;
        older->run(onSqlite ? "PRAGMA foreign_keys = OFF" : "SET session_replication_role = replica");
        Transaction transaction(*older);
        for (const QString& table : db::tableNames(*older)) {
            const QStringList columns = columnsOf(*older, table);
            QStringList quoted;
            for (const QString& column : columns)
                quoted << db::quotedName(column);
            older->run("DELETE FROM " + db::quotedName(table));
            const QString insert = "INSERT INTO " + db::quotedName(table) + " (" + quoted.join(", ") + ") VALUES (?)";
            for (const db::Row& row : db::connection().run("SELECT " + quoted.join(", ") + " FROM " + table)) {
                std::vector<Value> values;
                for (int column = 0; column < columns.size(); ++column)
                    values.push_back(row.at(column));
                older->execute(Sql(insert, listOf(values)));
            }
        }
        older->execute(Sql("UPDATE Setting SET SettingValue = '1' WHERE SettingName = 'DBVersion'"));
        transaction.commit();
        older->run(onSqlite ? "PRAGMA foreign_keys = ON" : "SET session_replication_role = DEFAULT");
    }

    /// As Renovo and Basewright do.
    void update() { db::applyPendingScripts(*older); }

    void expectTheSchemaOfANewDatabase()
    {
        EXPECT_EQ(db::databaseVersion(*older), db::schemaVersion());
        expectSame(schemaOf(*older), schemaOf(db::connection()), "The schema");
    }

    std::optional<ServerDatabase> serverDatabase;
    std::unique_ptr<db::Connection> older;
};

TEST_F(UpdatedSchema, AnEmptyDatabaseOfTheFirstReleaseBecomesANewOne)
{
    update();
    expectTheSchemaOfANewDatabase();
    for (const QString& table : db::tableNames(db::connection()))
        expectSame(rowsOf(*older, table), rowsOf(db::connection(), table), "The rows of " + table);
}

TEST_F(UpdatedSchema, KeepsEveryRowOfEveryLineAndDerivesWhatTheNewTablesNeed)
{
    demo::fill();
    copyRowsIntoOlder();
    std::map<QString, std::pair<QStringList, QStringList>> before; // each table's columns and rows
    for (const QString& table : db::tableNames(*older))
        before[table] = {columnsOf(*older, table), rowsOf(*older, table, {}, unchangedRows(table))};

    update();
    expectTheSchemaOfANewDatabase();
    for (const auto& [table, kept] : before) {
        const auto& [columns, rows] = kept;
        expectSame(rowsOf(*older, table, columns, unchangedRows(table)), rows, "The rows of " + table);
    }
    for (const QString& table : db::tableNames(*older)) {
        if (before.contains(table))
            continue;
        const QStringList made = rowsOf(db::connection(), table);
        EXPECT_FALSE(made.isEmpty()) << "The demonstration has no rows in " << qPrintable(table)
                                     << ", so that what the update gives it is not seen";
        expectSame(rowsOf(*older, table), startEmpty.contains(table, Qt::CaseInsensitive) ? QStringList() : made,
                   "The rows of " + table);
    }
}

} // namespace
