#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/platform/Computer.h"
#include "db/Transaction.h"
#include "db/admin/Administration.h"
#include "db/admin/Catalog.h"
#include "db/admin/Migration.h"
#include "db/admin/Restored.h"
#include "db/admin/SqliteFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QUuid>

namespace db {
namespace {

QString scratchName()
{
    return "scratch_" + QUuid::createUuid().toString(QUuid::Id128);
}

/// The login travels in the environment, where other users of the computer cannot read it.
void runTool(const QString& tool, const QStringList& arguments, const ServerLogin& login, const QString& database,
             const Progress& progress)
{
    const QString program = postgresProgram(tool);
    if (program.isEmpty())
        throw Failure("این برنامه روی این رایانه نصب نیست: " + tool);

    auto environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, QString> variables[] = {
        {"PGHOST", login.hostName()}, {"PGPORT", login.port() < 0 ? "" : QString::number(login.port())},
        {"PGUSER", login.user},       {"PGPASSWORD", login.password},
        {"PGDATABASE", database},     {"PGCONNECT_TIMEOUT", "10"}};
    for (const auto& [name, value] : variables)
        if (!value.isEmpty())
            environment.insert(name, value);

    QProcess process;
    process.setProcessEnvironment(environment);
    keepMadeToOwner(process);
    process.start(program, QStringList("--no-password") + arguments);
    if (!process.waitForStarted())
        throw Failure(tool + ": " + process.errorString());
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100))
        report(progress, 0, 0);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().left(2000);
        throw DatabaseError(DatabaseError::Kind::Other,
                            said.isEmpty() ? tool + " ended with code " + QString::number(process.exitCode()) : said);
    }
}

class PostgresAdministration : public Administration {
public:
    explicit PostgresAdministration(const Location& location) : Administration(location) {}

    ServerInfo serverInfo() const override
    {
        const Row row =
            server().query("SELECT current_setting('server_version'), current_setting('server_version_num')")[0];
        return {row.at(0).text(), row.at(1).text(), "PostgreSQL"};
    }

    bool exists() const override { return !owner().isEmpty(); }

    std::unique_ptr<Connection> connect() const override
    {
        return std::make_unique<Connection>(postgres(login(), name()));
    }

    void create() override
    {
        requireMissing();
        createDatabase(name());
    }

    qint64 sizeInBytes() const override
    {
        return connect()->query("SELECT pg_database_size(current_database())")[0].at(0).number();
    }

    void detach(const Progress& progress) override
    {
        const QString& file = location().file;
        const WorkFolder work(folderOf(file));

        // Under another name nobody reaches it, so nothing can be written after the dump.
        const QString hidden = scratchName();
        rename({{name(), hidden}});
        try {
            dump(hidden, work.path("dump"), progress);
            if (QFileInfo::exists(file))
                replaceFile(file, unusedName(file));
            replaceFile(work.path("dump"), file);
        } catch (...) {
            rename({{hidden, name()}});
            throw;
        }
        discard(hidden);
    }

    void attach(const Progress& progress) override
    {
        requireMissing();
        const QString& file = location().file;
        if (engineOfFile(file) == EngineKind::PostgreSQL) {
            load(file, progress);
        } else {
            administerSqlite(location())->detach();
            Connection source(sqliteFile(file));
            requireOurs(source);
            replaceWith([&](Connection& scratch, const QString&) { migrate(source, scratch, progress); });
        }
        replaceFile(file, unusedName(file + ".attached"));
    }

    void backUp(const QString& file, const Progress& progress) const override { dump(name(), file, progress); }

    void restore(const QString& file, const Progress& progress) override { load(file, progress); }

private:
    const ServerLogin& login() const { return location().login; }
    const QString& name() const { return location().name; }

    Connection server() const { return Connection(postgres(login(), "postgres")); }

    /// Empty if there is no such database.
    QString owner() const
    {
        return server()
            .query(Sql("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = ?", name()))[0]
            .at(0)
            .text();
    }

    void onServer(const QString& statement) const
    {
        Connection connection = server();
        runNative(connection, statement);
    }

    /// Texts compare by code point, as on SQLite.
    void createDatabase(const QString& database, const QString& role = {}) const
    {
        onServer("CREATE DATABASE " + quotedName(database) + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'" +
                 (role.isEmpty() ? "" : " OWNER " + quotedName(role)));
    }

    /// A scratch database that stays behind only takes space, so a failure is not the work's failure.
    void discard(const QString& database) const
    {
        try {
            onServer("DROP DATABASE IF EXISTS " + quotedName(database) + " WITH (FORCE)");
        } catch (const DatabaseError& error) {
            TLib::ErrorRecorder(error);
        }
    }

    /// All or none. The sessions of those databases are ended.
    void rename(const QList<std::pair<QString, QString>>& renames) const
    {
        Connection connection = server();
        Transaction transaction(connection);
        for (const auto& [from, to] : renames) {
            connection.query(Sql("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                 "WHERE datname = ? AND backend_type = 'client backend'",
                                 from));
            runNative(connection, "ALTER DATABASE " + quotedName(from) + " RENAME TO " + quotedName(to));
        }
        transaction.commit();
    }

    /// Replaces the database with a dump once `makeRunnable` has judged what it holds, and perhaps brought it up.
    void load(const QString& file, const Progress& progress) const
    {
        requireOwnEngine(file);
        QStringList arguments{"--single-transaction", "--no-owner", "--no-privileges",
                              QFileInfo(file).absoluteFilePath()};
        if (const QString role = owner(); !role.isEmpty())
            arguments.prepend("--role=" + role);
        replaceWith([&](Connection& scratch, const QString& database) {
            try {
                runTool("pg_restore", QStringList("--dbname=" + database) + arguments, login(), database, progress);
            } catch (const DatabaseError& damage) {
                refuseRestore(damage, DamagedBackupText);
            }
            makeRunnable(scratch, progress);
        });
    }

    void dump(const QString& database, const QString& file, const Progress& progress) const
    {
        runTool("pg_dump", {"--format=custom", "--file=" + file}, login(), database, progress);
    }

    /// Has a scratch database filled, and only then lets it take the place of the real one.
    void replaceWith(const std::function<void(Connection& scratch, const QString& name)>& fill) const
    {
        const QString role = owner(), fresh = scratchName(), retired = scratchName();
        createDatabase(fresh, role);
        const auto tidy = qScopeGuard([&] {
            discard(fresh);
            discard(retired);
        });
        {
            Connection scratch(postgres(login(), fresh));
            fill(scratch, fresh);
        }
        if (role.isEmpty())
            rename({{fresh, name()}});
        else
            rename({{name(), retired}, {fresh, name()}});
    }
};

} // namespace

std::unique_ptr<Administration> administerPostgres(const Location& location)
{
    return std::make_unique<PostgresAdministration>(location);
}

} // namespace db
