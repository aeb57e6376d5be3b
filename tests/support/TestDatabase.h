#pragma once

#include "db/Engine.h"

/// A new database with the whole schema, on the engine of this run. While it lives it is the program's connection.
class TestDatabase {
public:
    enum class Engine { SQLite, PostgreSQL };
    static inline Engine engine = Engine::SQLite;
    static bool onPostgres() { return engine == Engine::PostgreSQL; }
    /// The throwaway server that `./dev test` has started.
    static db::ServerLogin server();
    /// Drops a database of that server, if it is there, ending whatever sessions it has.
    static void drop(const QString& database);

    /// Setting.ini of the program folder leads to it, so a program started there opens it too.
    TestDatabase();
    ~TestDatabase();

    /// The file on SQLite, the database's name on PostgreSQL.
    const QString& name() const { return name_; }
    /// For one more connection, as from another computer.
    std::unique_ptr<db::Engine> address() const;

private:
    QString name_;
};

/// One more database on the test server, for what the program expects to find there beside its own. It is dropped
/// with whatever sessions it has when this goes, so that the test leaves the server as it found it.
class ServerDatabase {
public:
    explicit ServerDatabase(const QString& name);
    ServerDatabase(const ServerDatabase&) = delete;
    ~ServerDatabase() { TestDatabase::drop(name_); }

private:
    QString name_;
};
