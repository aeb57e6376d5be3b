#include "bench/UpdateRun.h"

#include "bench/Charity.h"
#include "core/Paths.h"
#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "db/admin/UpdateScripts.h"
#include "support/Fixtures.h"
#include "support/SchemaCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <unistd.h>

namespace {

/// Fills the tables of `older`, made by the first script of release 1.0.0.0, from those of the same names in the
/// schema `charity`, in the columns that it has.
void copyRows(db::Connection& older, const QString& charity)
{
    Transaction transaction(older);
    for (const QString& table : db::tableNames(older)) {
        QStringList columns;
        for (const QString& column : columnsOf(older, table))
            columns << db::quotedName(column);
        older.run("DELETE FROM " + db::quotedName(table));
        older.run(QString("INSERT INTO %1 (%2) SELECT %2 FROM %3.%1")
                      .arg(db::quotedName(table), columns.join(", "), charity));
    }
    older.execute(Sql("UPDATE Setting SET SettingValue = '1' WHERE SettingName = 'DBVersion'"));
    transaction.commit();
}

/// The large charity as an office of release 1.0.0.0 has it: that release's schema, with the rows of its tables.
std::unique_ptr<db::Engine> firstReleaseCopyOf(const Charity& large, const QString& name)
{
    if (!TestDatabase::onPostgres()) {
        const QString file = programPath(name);
        db::Connection older(db::sqlite(file, db::IfMissing::Create));
        applyFirstReleaseScript(older);
        older.run("PRAGMA foreign_keys = OFF");
        older.run("ATTACH DATABASE " + db::quotedName(large.database()) + " AS Charity");
        copyRows(older, "Charity");
        older.run("DETACH DATABASE Charity");
        older.run("ANALYZE");
        return db::sqlite(file);
    }
    db::Connection(db::postgres(TestDatabase::server(), "postgres")).run("CREATE DATABASE " + name);
    db::Connection older(db::postgres(TestDatabase::server(), name));
    applyFirstReleaseScript(older);
    older.run("CREATE EXTENSION postgres_fdw");
    older.run(QString("CREATE SERVER Charity FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '%1', dbname '%2')")
                  .arg(TestDatabase::server().host, large.database()));
    const QString user = older.run("SELECT CURRENT_USER")[0].at(0).text();
    older.run("CREATE USER MAPPING FOR CURRENT_USER SERVER Charity OPTIONS (user '" + user + "')");
    older.run("CREATE SCHEMA Charity");
    older.run("IMPORT FOREIGN SCHEMA public FROM SERVER Charity INTO Charity");
    older.run("SET session_replication_role = replica");
    copyRows(older, "Charity");
    older.run("DROP SCHEMA Charity CASCADE");
    older.run("DROP SERVER Charity CASCADE");
    older.run("DROP EXTENSION postgres_fdw");
    older.run("VACUUM ANALYZE");
    return db::postgres(TestDatabase::server(), name);
}

/// Times the scripts that Renovo and Basewright run, with an office's durable commits.
class UpdateRun : public ProgramTest {
public:
    UpdateRun(int donors, QString originals, QString engine)
        : donors(donors), originals(std::move(originals)), engine(std::move(engine))
    {
    }

private:
    void TestBody() override
    {
        const QString name = QString("release_1_0_%1").arg(QCoreApplication::applicationPid());
        const Charity large(donors, originals.isEmpty() ? installation.folder() : originals);
        const auto dropped = qScopeGuard([&] {
            if (TestDatabase::onPostgres())
                TestDatabase::drop(name);
        });
        db::Connection older(firstReleaseCopyOf(large, name));
        sync();
        const qint64 persons = older.run("SELECT COUNT(*) FROM Person")[0].at(0).number();
        const qint64 receipts = older.run("SELECT COUNT(*) FROM EshterakGhabz")[0].at(0).number();
        QElapsedTimer clock;
        clock.start();
        db::applyPendingScripts(older);
        const double seconds = clock.elapsed() / 1000.0;
        EXPECT_EQ(db::databaseVersion(older), db::schemaVersion());
        std::printf("update-from-1.0\t%s\t%lld donors\t%lld subscription receipts\t%.1f s\n", qPrintable(engine),
                    persons, receipts, seconds);
        std::fflush(stdout);
    }

    int donors;
    QString originals;
    QString engine;
};

} // namespace

void registerUpdateRun(int donors, const QString& originals, const QString& engine)
{
    testing::RegisterTest(
        "Bench", qPrintable("update." + engine), nullptr, nullptr, __FILE__, __LINE__, [=]() -> testing::Test* {
            TestDatabase::engine = engine == "sqlite" ? TestDatabase::Engine::SQLite : TestDatabase::Engine::PostgreSQL;
            return new UpdateRun(donors, originals, engine);
        });
}
