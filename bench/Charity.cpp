#include "bench/Charity.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "db/Database.h"
#include "db/admin/Script.h"
#include "db/admin/UpdateScripts.h"
#include "demo/Demo.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr int firstNumber = 1000;
/// Up to this size the generated rows have their foreign keys checked, which vouches for the larger sizes.
constexpr int checkedDonors = 1000;

QByteArray script()
{
    return readFile(QCoreApplication::applicationDirPath() + "/../bench/charity.sql");
}

/// Changes with the script and the schema, so that no original outlives them.
QString originalName(int donors)
{
    const QByteArray recipe = script() + readFile(shippedPath("Update/DB.sqlite"));
    const QString digest = QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex().left(8);
    return QString("charity_%1_%2").arg(donors).arg(digest);
}

/// `haste` holds statements that give up safety for speed. It lasts only as long as this connection.
void generate(std::unique_ptr<db::Engine> address, int donors, const QString& haste)
{
    qInfo("Generating %d donors and their history...", donors);
    auto previous = db::use(std::make_unique<db::Connection>(std::move(address)));
    db::Connection& database = db::connection();
    db::applyPendingScripts(database);
    demo::fill();
    if (donors > checkedDonors)
        db::runBatch(database, haste);

    database.run("CREATE TEMP TABLE Scale (donors BIGINT)");
    db::insert("Scale", {{"donors", donors}});
    db::runBatch(database, QString::fromUtf8(script()));
    db::use(std::move(previous));
}

void copyOnSqlite(int donors, const QString& originals, const QString& copy)
{
    const QString original = QDir(originals).filePath(originalName(donors) + ".sqlite");
    if (!QFile::exists(original)) {
        makeFolder(originals);
        const WorkFolder work(originals);
        generate(db::sqlite(work.path("unfinished"), db::IfMissing::Create), donors,
                 "PRAGMA foreign_keys = OFF; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                 "PRAGMA cache_size = -1000000; PRAGMA temp_store = MEMORY");
        replaceFile(work.path("unfinished"), original);
    }
    if (!QFile::copy(original, copy))
        throw Failure("Cannot copy " + original);
}

db::Connection server()
{
    return db::Connection(db::postgres(TestDatabase::server(), "postgres"));
}

void copyOnPostgres(int donors, const QString& copy)
{
    const QString original = originalName(donors);
    if (server().query(Sql("SELECT 1 FROM pg_database WHERE datname = ?", original)).isEmpty()) {
        server().run("CREATE DATABASE " + copy);
        generate(db::postgres(TestDatabase::server(), copy), donors,
                 "SET session_replication_role = replica; SET synchronous_commit = off; SET work_mem = '512MB'");
        {
            db::Connection generated(db::postgres(TestDatabase::server(), copy));
            // The haste fires no trigger, so the endings of the donors' numbers are written as for a change.
            generated.run("UPDATE Person SET Tell = Tell");
            // What the server does by itself over the years.
            generated.run("VACUUM ANALYZE");
        }
        server().run("ALTER DATABASE " + copy + " RENAME TO " + original);
    }
    server().run("CREATE DATABASE " + copy + " TEMPLATE " + original + " STRATEGY FILE_COPY");
}

} // namespace

Sql Serials::condition() const
{
    return Sql("EshterakGhabz.Year = ? AND Radif BETWEEN ? AND ?", Charity::thisYear, first, last);
}

Charity::Charity(int donors, const QString& originals)
    : donors_(donors), name(QString("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(donors))
{
    if (TestDatabase::onPostgres()) {
        copyOnPostgres(donors, name);
        idle = std::make_unique<db::Connection>(db::postgres(TestDatabase::server(), name));
    } else {
        copyOnSqlite(donors, originals, programPath(name));
        idle = std::make_unique<db::Connection>(db::sqlite(programPath(name)));
    }
    idle->onError = [](const DatabaseError& error) { ADD_FAILURE() << error.what(); };
    if (donors > checkedDonors)
        sync(); // or the first commits would wait for the copy to reach the disk
}

QString Charity::database() const
{
    return TestDatabase::onPostgres() ? name : programPath(name);
}

Charity::~Charity()
{
    if (entered == this)
        leave();
    idle.reset();
    if (TestDatabase::onPostgres())
        server().run("DROP DATABASE " + name + " (FORCE)");
}

void Charity::enter()
{
    if (entered)
        entered->leave();
    db::use(std::move(idle));
    entered = this;
}

void Charity::leave()
{
    idle = db::use(nullptr);
    entered = nullptr;
}

Serials Charity::takeOpenReceipts(int count)
{
    constexpr int settledMonths = 8, openMonths = 2;
    const Id first = firstNumber + settledMonths * subscriptions() + receiptsTaken + 1;
    receiptsTaken += count;
    if (receiptsTaken > openMonths * subscriptions())
        throw std::logic_error("The open receipts are used up");
    return {first, first + count - 1};
}

Id Charity::takeDonor()
{
    constexpr int boxHolderEvery = 20;
    if (++donorsTaken * boxHolderEvery > donors_)
        throw std::logic_error("The donors with a full history are used up");
    return (firstNumber + donorsTaken * boxHolderEvery) * 100 + 1;
}
