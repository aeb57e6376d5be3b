#include "core/Files.h"
#include "db/Collation.h"
#include "db/Engine.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace db {
namespace {

int comparePersian(void*, int firstBytes, const void* first, int secondBytes, const void* second)
{
    const QStringView a(static_cast<const char16_t*>(first), firstBytes / 2);
    const QStringView b(static_cast<const char16_t*>(second), secondBytes / 2);
    const int order = persianCollator().compare(a, b);
    return order != 0 ? order : a.compare(b); // PostgreSQL breaks ties in the same way
}

class SqliteEngine : public Engine {
public:
    SqliteEngine(QString file, IfMissing ifMissing) : file_(std::move(file)), ifMissing_(ifMissing) {}

    QString driver() const override { return "QSQLITE"; }

    void address(QSqlDatabase& database) const override
    {
        if (ifMissing_ == IfMissing::Fail && !QFileInfo(file_).isFile())
            throw DatabaseError(DatabaseError::Kind::ConnectionLost, "There is no database file " + file_);
        keepFileToOwner();
        database.setDatabaseName(file_);
        database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(writerPatienceSeconds * 1000));
    }

    QStringList welcome(QSqlDatabase& database) const override
    {
        auto* handle = *static_cast<sqlite3* const*>(database.driver()->handle().constData());
        sqlite3_create_collation(handle, "Persian", SQLITE_UTF16_ALIGNED, nullptr, comparePersian);
        return {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON",
                "PRAGMA cache_size = -65536"};
    }

    QStringList beginWriting() const override { return {"BEGIN IMMEDIATE"}; }

    DatabaseError::Kind classify(const QSqlError& error) const override
    {
        const int code = error.nativeErrorCode().toInt();
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return DatabaseError::Kind::Duplicate;
        if (code == SQLITE_CONSTRAINT_FOREIGNKEY)
            return DatabaseError::Kind::InUse;
        const QString text = error.databaseText();
        if (text.startsWith("no such table") || text.startsWith("no such column") || text.contains("has no column"))
            return DatabaseError::Kind::NotInSchema;
        return DatabaseError::Kind::Other;
    }

private:
    /// Made empty, which SQLite takes for a new database, so that no other user can ever read it. SQLite gives its
    /// journal and write-ahead log the file's permissions.
    void keepFileToOwner() const
    {
        if (QFileInfo(folderOf(file_)).isDir())
            makeEmptyFile(file_);
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            keepToOwner(file_ + suffix);
    }

    QString file_;
    IfMissing ifMissing_;
};

} // namespace

std::unique_ptr<Engine> sqlite(const QString& file, IfMissing ifMissing)
{
    return std::make_unique<SqliteEngine>(file, ifMissing);
}

} // namespace db
