#include "bench/UpdateRun.h"

#include "bench/Charity.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "db/admin/UpdateScripts.h"
#include "support/Fixtures.h"
#include "support/SchemaCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <unistd.h>

namespace {

/// The large charity as an office of release 1.0.0.0 has it: that release's schema, with the rows of its tables.
QString firstReleaseCopyOf(const Charity& large)
{
    const QString file = programPath("release-1.0.sqlite");
    db::Connection older(db::sqlite(file, db::IfMissing::Create));
    db::applyScript(
        older, {.DBVer = 1, .SqlText = readFile(QCoreApplication::applicationDirPath() + "/samples/release-1.0.sql")});
    older.run("PRAGMA foreign_keys = OFF");
    older.run("ATTACH DATABASE " + db::quotedName(large.file()) + " AS Charity");
    Transaction transaction(older);
    for (const QString& table : db::tableNames(older)) {
        QStringList columns;
        for (const QString& column : columnsOf(older, table))
            columns << db::quotedName(column);
        older.run("DELETE FROM main." + db::quotedName(table));
        older.run(QString("INSERT INTO main.%1 (%2) SELECT %2 FROM Charity.%1")
                      .arg(db::quotedName(table), columns.join(", ")));
    }
    older.execute(Sql("UPDATE Setting SET SettingValue = '1' WHERE SettingName = 'DBVersion'"));
    transaction.commit();
    older.run("DETACH DATABASE Charity");
    older.run("ANALYZE");
    return file;
}

/// Times the scripts that Renovo and Basewright run, with an office's durable commits.
class UpdateRun : public ProgramTest {
public:
    UpdateRun(int donors, QString originals) : donors(donors), originals(std::move(originals)) {}

private:
    void TestBody() override
    {
        const Charity large(donors, originals.isEmpty() ? installation.folder() : originals);
        const QString file = firstReleaseCopyOf(large);
        sync();
        db::Connection older(db::sqlite(file));
        const qint64 persons = older.run("SELECT COUNT(*) FROM Person")[0].at(0).number();
        const qint64 receipts = older.run("SELECT COUNT(*) FROM EshterakGhabz")[0].at(0).number();
        QElapsedTimer clock;
        clock.start();
        db::applyPendingScripts(older);
        const double seconds = clock.elapsed() / 1000.0;
        ASSERT_EQ(db::databaseVersion(older), db::schemaVersion());
        std::printf("update-from-1.0\tsqlite\t%lld donors\t%lld subscription receipts\t%.1f s\n", persons, receipts,
                    seconds);
        std::fflush(stdout);
    }

    int donors;
    QString originals;
};

} // namespace

void registerUpdateRun(int donors, const QString& originals)
{
    testing::RegisterTest("Bench", "update", nullptr, nullptr, __FILE__, __LINE__, [=]() -> testing::Test* {
        TestDatabase::engine = TestDatabase::Engine::SQLite;
        return new UpdateRun(donors, originals);
    });
}
