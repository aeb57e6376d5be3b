#pragma once

#include "db/Connection.h"
#include "db/admin/Location.h"
#include "db/admin/Progress.h"

namespace db {

/// What is done to a database as a whole. All of it throws on failure, and then has changed nothing.
class Administration {
public:
    static std::unique_ptr<Administration> of(const Location& location = Location::configured());
    virtual ~Administration() = default;

    const Location& location() const { return location_; }

    struct ServerInfo {
        QString version;
        QString level;
        QString edition;
    };
    /// Reaches the engine without opening the database, and so tests the login.
    virtual ServerInfo serverInfo() const = 0;

    virtual bool exists() const = 0;
    /// Never makes a database that is missing.
    virtual std::unique_ptr<Connection> connect() const = 0;
    /// Makes the database, empty: its tables come from the update scripts.
    virtual void create() = 0;
    virtual qint64 sizeInBytes() const = 0;

    /// Leaves the database as the one portable file of its location. Close the program's own connection first.
    /// PostgreSQL ends the other sessions and drops the database. An SQLite database is its file, so it goes on
    /// existing; it cannot be detached while another program has it open.
    virtual void detach(const Progress& progress = {}) = 0;
    /// Makes the database from the file of its location. PostgreSQL judges a detached one as a restore does, and
    /// brings an older one up; it also takes an SQLite file, row by row, and afterwards adds ".attached" to the file's
    /// name, so that a stale copy is never taken for the database.
    virtual void attach(const Progress& progress = {}) = 0;

    /// Writes a consistent copy into a new file, while others go on working.
    virtual void backUp(const QString& file, const Progress& progress = {}) const = 0;
    /// Replaces the database in one step with a backup that `makeRunnable` has judged, and perhaps brought up, on
    /// the way. The file is a copy unpacked for the restore, which it may change. Open connections must reconnect.
    virtual void restore(const QString& file, const Progress& progress = {}) = 0;

protected:
    explicit Administration(Location location) : location_(std::move(location)) {}

    /// The engine that wrote a backup or a detached database, told by its header.
    static EngineKind engineOfFile(const QString& file);
    void requireOwnEngine(const QString& file) const;
    void requireMissing() const;
    /// Refuses a database that is not one of ours.
    static void requireOurs(Connection& database);

private:
    Location location_;
};

std::unique_ptr<Administration> administerSqlite(const Location& location);
std::unique_ptr<Administration> administerPostgres(const Location& location);

} // namespace db
