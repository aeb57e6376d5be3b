#pragma once

#include "core/Failure.h"
#include "db/Sql.h"

#include <QStringList>
#include <memory>

class QSqlDatabase;
class QSqlError;

namespace db {

/// All that a connection must know about one kind of database.
class Engine {
public:
    virtual ~Engine() = default;

    /// The name of Qt's driver.
    virtual QString driver() const = 0;
    /// Tells the closed `database` where to go and how to log in.
    virtual void address(QSqlDatabase& database) const = 0;
    /// Readies the `database` just opened, and returns the statements that finish the job.
    virtual QStringList welcome(QSqlDatabase& database) const = 0;

    /// The statements that begin a transaction and wait until no other writer is in one.
    virtual QStringList beginWriting() const = 0;
    /// Whether they are sent with the transaction's first statement, which is then run by the name that it is
    /// prepared under (`preparing`, `executing`): one round trip for both, where each costs one.
    virtual bool beginsWithFirstStatement() const { return false; }
    virtual QString preparing(const QString& /*name*/, const Sql& /*statement*/) const { return {}; }
    /// `values` as `driver` writes them.
    virtual QString executing(const QString& /*name*/, const QStringList& /*values*/) const { return {}; }
    /// The shared dialect in this engine's own.
    virtual QString translate(const Sql& statement) const { return statement.text(); }
    virtual DatabaseError::Kind classify(const QSqlError& error) const = 0;
};

/// How long a writer waits for its turn.
inline constexpr int writerPatienceSeconds = 30;

enum class IfMissing { Fail, Create };
std::unique_ptr<Engine> sqlite(const QString& file, IfMissing ifMissing = IfMissing::Fail);

struct ServerLogin {
    QString host; ///< A host, host:port, or the folder of a local socket; empty for the system's own server.
    QString user; ///< Empty for the system's own login.
    QString password;

    QString hostName() const;
    /// -1 for the usual one.
    int port() const;
};
std::unique_ptr<Engine> postgres(const ServerLogin& login, const QString& database);

} // namespace db
