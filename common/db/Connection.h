#pragma once

#include "db/Engine.h"
#include "db/Table.h"

#include <QCache>
#include <QSet>
#include <atomic>
#include <functional>

class QSqlQuery;
class Transaction;

namespace db {

/// Told a few times a second, during a long read, how many rows have arrived. It may paint; a statement of its own
/// waits for the read to end.
using ReadProgress = std::function<void(int rows)>;

/// An open database. Everything here throws `DatabaseError`.
class Connection {
public:
    explicit Connection(std::unique_ptr<Engine> engine);
    ~Connection();

    Table query(const Sql& statement, const ReadProgress& progress = {});
    /// Returns the number of rows changed.
    qint64 execute(const Sql& statement);
    /// Runs one statement that has no values and cannot be prepared, such as a definition, and returns its rows.
    Table run(const QString& statement);

    /// Closes the connection; until `reconnect` every statement fails as `ConnectionLost`.
    void close();
    void reconnect();

    const Engine& engine() const { return *engine_; }
    bool inTransaction() const { return innermost_ != nullptr; }
    /// For what only Qt's own handle can do. A transaction whose beginning waits for its first statement is begun
    /// first, except on a const connection, which may only look at the driver.
    QSqlDatabase handle();
    QSqlDatabase handle() const;

    /// Observers, for the tests: of each statement about to run, and of each outermost commit about to be asked
    /// for (either may throw), and of each error about to be thrown.
    std::function<void(const Sql&)> beforeStatement;
    std::function<void()> beforeCommit;
    std::function<void(const DatabaseError&)> onError;
    /// While set, a statement that is given no progress of its own runs on a second thread as a long read does, and
    /// this is told instead: the windows paint through the statements of a large print (`ui::PaintingThrough`).
    ReadProgress whileWaiting;

    /// Told of each statement the first time that a connection has run it without an error, for the plan guard of
    /// the tests (`db/PlanGuard.h`), and again at each later run until it answers that it is done with it (a test's
    /// own look at the data is not judged, but the program may later run the same statement). The program sets
    /// none, and pays only the test of a null pointer.
    static inline bool (*judgeRun)(Connection& connection, const Sql& statement) = nullptr;
    /// Told of each statement that a connection prepares anew, for the guard of the tests that each is prepared
    /// under one text (`db/TextGuard.h`). The program sets none.
    static inline void (*prepares)(const Sql& statement) = nullptr;
    /// Runs `statement` past the prepared ones and the observers, as the plan guard asks its plan; without values it
    /// is not prepared at all.
    Table queryAside(const Sql& statement);

private:
    friend class ::Transaction;

    /// Runs `work` on a second thread, telling `progress` or else `whileWaiting`, when either is set.
    template <typename Work>
    auto borrowed(const Work& work, const ReadProgress& progress, const std::atomic<int>& arrived);
    /// What an executed query answered.
    struct Answered {
        Table rows;
        qint64 changed;
    };

    /// Begins writing now, or with the next statement where the engine sends both together.
    void beginWriting();
    /// Whether a transaction has begun only here, and the engine not yet been told.
    bool beginIsPending() const { return !pendingBegin_.isEmpty(); }
    void sendPendingBegin();
    /// Runs `statement` and commits the outermost transaction, in one round trip where the engine sends the begin
    /// with the first statement. A failure of either leaves nothing committed.
    Table queryCommitting(const Sql& statement);
    /// Tells the observer of the statement about to run, once no other thread uses the connection.
    void announce(const Sql& statement);
    /// Runs `statement` by the name that it is prepared under, after the pending begin if there is one and before
    /// `after` (statements of the program's own), all in one round trip. The plan guard is not told.
    Answered runNamed(const Sql& statement, const QString& after = {});
    QSqlDatabase database() const;
    QSqlQuery newQuery(const QString& statement);
    QSqlQuery& prepared(const Sql& statement);
    QSqlQuery& bound(const Sql& statement);
    void bind(QSqlQuery& query, const Sql& statement) const;
    void ran(const Sql& statement);
    [[noreturn]] void fail(DatabaseError::Kind kind, const QString& detail) const;
    [[noreturn]] void fail(const QSqlError& error, const QString& statement) const;

    std::unique_ptr<Engine> engine_;
    QString name_;
    QCache<QString, QSqlQuery> prepared_;
    Transaction* innermost_ = nullptr;
    bool justPrepared_ = false;                 ///< The last statement was not among the prepared ones.
    bool reading_ = false;                      ///< The statement running only reads, outside any transaction.
    QSet<QString> unjudged_;                    ///< Prepared statements that `judgeRun` must be told of again.
    std::function<void()> awaitReader_ = [] {}; ///< Returns once no other thread is using the connection.
    QString pendingBegin_;                      ///< What begins the open transaction, sent with its first statement.
    QHash<QString, QString> named_;             ///< The names that statements sent with a begin are prepared under.
};

/// The program's one connection. Throws `ConnectionLost` while there is none.
Connection& connection();
bool isConnected();
/// Makes `connection` the program's own (null for none), and returns the one before it.
std::unique_ptr<Connection> use(std::unique_ptr<Connection> connection);

} // namespace db
