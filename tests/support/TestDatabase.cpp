#include "support/TestDatabase.h"

#include "db/Connection.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

void applySchema(db::Connection& connection)
{
    Transaction transaction(connection);
    for (const QFileInfo& script :
         QDir(QCoreApplication::applicationDirPath() + "/../../../database").entryInfoList({"*.sql"})) {
        QFile file(script.filePath());
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll()).remove(QRegularExpression("--[^\n]*"));
        for (const QString& statement : text.split(QRegularExpression(";\\s*\n"))) {
            if (!statement.trimmed().isEmpty())
                connection.run(statement);
        }
    }
    transaction.commit();
}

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
            applySchema(unfinished);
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

TestDatabase::TestDatabase(const QString& folder)
{
    if (onPostgres()) {
        static int made = 0;
        name_ = QString("test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
        copyTemplate(name_);
    } else {
        name_ = folder + "/Test.sqlite";
        db::Connection fresh(db::sqlite(name_, db::IfMissing::Create));
        applySchema(fresh);
    }
    db::use(std::make_unique<db::Connection>(address()));
}

TestDatabase::~TestDatabase()
{
    db::use(nullptr);
    if (onPostgres())
        db::Connection(db::postgres(server(), "postgres")).run("DROP DATABASE IF EXISTS " + name_ + " (FORCE)");
}

std::unique_ptr<db::Engine> TestDatabase::address() const
{
    return onPostgres() ? db::postgres(server(), name_) : db::sqlite(name_);
}
