#include "core/Files.h"
#include "db/admin/Administration.h"
#include "db/admin/Restored.h"
#include "db/admin/SqliteFile.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

namespace db {
namespace {

constexpr auto inUseText = "پایگاه داده در دست رایانه دیگری است و پشتیبان برگردانده نشد؛ چیزی تغییر نکرد. برنامه "
                           "Benevia را روی رایانه های دیگر ببندید و دوباره پشتیبان را برگردانید.";

sqlite3* handleOf(const Connection& connection)
{
    return *static_cast<sqlite3* const*>(connection.handle().driver()->handle().constData());
}

/// Replaces the content of `to` in one transaction, and returns SQLite's result.
int copyPages(const Connection& from, const Connection& to, const Progress& progress)
{
    constexpr int pagesPerStep = 4096;
    const std::unique_ptr<sqlite3_backup, decltype(&sqlite3_backup_finish)> copy(
        sqlite3_backup_init(handleOf(to), "main", handleOf(from), "main"), sqlite3_backup_finish);
    if (!copy)
        return sqlite3_errcode(handleOf(to));

    int result = SQLITE_OK;
    while ((result = sqlite3_backup_step(copy.get(), pagesPerStep)) == SQLITE_OK) {
        const int pages = sqlite3_backup_pagecount(copy.get());
        report(progress, pages - sqlite3_backup_remaining(copy.get()), pages);
    }
    return result;
}

void requireDone(int result)
{
    if (result != SQLITE_DONE)
        throw DatabaseError(DatabaseError::Kind::Other, sqlite3_errstr(result));
}

void requireIntact(Connection& database)
{
    if (const QString verdict = database.run("PRAGMA integrity_check(1)")[0].at(0).text(); verdict != "ok")
        throw Failure("فایل پایگاه داده آسیب دیده است.\n" + verdict);
}

/// Moves the write-ahead log into the file. SQLite refuses while another connection has it open.
void makeSelfContained(const QString& file)
{
    Connection database(sqliteFile(file, FileMode::Write));
    sqlite3_busy_timeout(handleOf(database), 0);
    database.run("PRAGMA journal_mode = DELETE");
}

class SqliteAdministration : public Administration {
public:
    explicit SqliteAdministration(const Location& location) : Administration(location) {}

    ServerInfo serverInfo() const override
    {
        return {sqlite3_libversion(), QString::number(sqlite3_libversion_number()), "SQLite"};
    }

    bool exists() const override { return QFileInfo(file()).isFile(); }

    std::unique_ptr<Connection> connect() const override { return std::make_unique<Connection>(sqlite(file())); }

    void create() override
    {
        requireMissing();
        makeFolder(folderOf(file()));
        const Connection made(sqlite(file(), IfMissing::Create));
    }

    qint64 sizeInBytes() const override
    {
        return connect()
            ->query("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size")[0]
            .at(0)
            .number();
    }

    void detach(const Progress&) override { makeSelfContained(file()); }

    void attach(const Progress&) override
    {
        requireOwnEngine(file());
        requireIntact(*connect());
    }

    void backUp(const QString& target, const Progress& progress) const override
    {
        const auto live = connect();
        // One snapshot for the whole copy, which would otherwise start again with every write.
        live->run("BEGIN");
        live->run("SELECT COUNT(*) FROM sqlite_schema");
        requireDone(copyPages(*live, Connection(sqliteFile(target, FileMode::Create)), progress));
        makeSelfContained(target);
    }

    void restore(const QString& source, const Progress& progress) override
    {
        requireOwnEngine(source);
        Connection backup(sqliteFile(source, FileMode::Write));
        try {
            requireIntact(backup);
        } catch (const std::exception& damage) {
            refuseRestore(damage, DamagedBackupText);
        }
        makeRunnable(backup, progress);

        makeFolder(folderOf(file()));
        const auto overwrite = [&] {
            return copyPages(backup, Connection(sqliteFile(file(), FileMode::Create)), progress);
        };
        int result = overwrite();
        if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
            setAsideDamagedFile();
            result = overwrite();
        }
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            refuseRestore(DatabaseError(DatabaseError::Kind::Other, sqlite3_errstr(result)), inUseText);
        requireDone(result);
    }

private:
    const QString& file() const { return location().file; }

    void setAsideDamagedFile() const
    {
        const QString aside = unusedName(file() + ".damaged");
        for (const char* suffix : {"", "-wal", "-shm"})
            if (QFileInfo::exists(file() + suffix))
                replaceFile(file() + suffix, aside + suffix);
    }
};

} // namespace

std::unique_ptr<Administration> administerSqlite(const Location& location)
{
    return std::make_unique<SqliteAdministration>(location);
}

} // namespace db
