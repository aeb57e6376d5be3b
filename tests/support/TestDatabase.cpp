#include "support/TestDatabase.h"

#include "core/Files.h"
#include "core/SettingIni.h"
#include "db/admin/Catalog.h"
#include "db/admin/Location.h"
#include "db/admin/UpdateScripts.h"

#include <QCoreApplication>

namespace {

/// The schema is applied once for each server; every test copies the result.
void copyTemplate(const QString& name)
{
    db::Connection server(db::postgres(TestDatabase::server(), "postgres"));
    server.run("SELECT pg_advisory_lock(2)");
    if (server.run("SELECT 1 FROM pg_database WHERE datname = 'schema_only'").isEmpty()) {
        server.run("DROP DATABASE IF EXISTS unfinished");
        server.run("CREATE DATABASE unfinished");
        {
            db::Connection unfinished(db::postgres(TestDatabase::server(), "unfinished"));
            db::applyPendingScripts(unfinished);
        }
        server.run("ALTER DATABASE unfinished RENAME TO schema_only");
    }
    server.run("SELECT pg_advisory_unlock(2)");
    server.run("CREATE DATABASE " + name + " TEMPLATE schema_only STRATEGY FILE_COPY");
}

} // namespace

db::ServerLogin TestDatabase::server()
{
    const QString socketFolder = qEnvironmentVariable("BENEVIA_TEST_POSTGRES");
    if (socketFolder.isEmpty())
        throw std::runtime_error("No PostgreSQL server has been started; run the tests with ./dev test");
    return {.host = socketFolder};
}

TestDatabase::TestDatabase()
{
    if (onPostgres()) {
        static int made = 0;
        name_ = QString("test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
        copyTemplate(name_);
        ini::write({{ini::Engine, "PostgreSQL"},
                    {ini::DBName, name_},
                    {ini::DistanceName, server().host},
                    {ini::UserName, ""}});
        ini::loadInstallation();
    } else {
        name_ = db::Location::configured().file;
        makeFolder(folderOf(name_));
        db::Connection fresh(db::sqlite(name_, db::IfMissing::Create));
        db::applyPendingScripts(fresh);
    }
    db::use(std::make_unique<db::Connection>(address()));
}

TestDatabase::~TestDatabase()
{
    db::use(nullptr);
    if (onPostgres())
        drop(name_);
}

void TestDatabase::drop(const QString& database)
{
    db::Connection(db::postgres(server(), "postgres"))
        .run("DROP DATABASE IF EXISTS " + db::quotedName(database) + " (FORCE)");
}

std::unique_ptr<db::Engine> TestDatabase::address() const
{
    return onPostgres() ? db::postgres(server(), name_) : db::sqlite(name_);
}

ServerDatabase::ServerDatabase(const QString& name) : name_(name)
{
    db::Connection(db::postgres(TestDatabase::server(), "postgres")).run("CREATE DATABASE " + db::quotedName(name));
}
