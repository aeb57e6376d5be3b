#include "db/Transaction.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "db/Connection.h"

Transaction::Transaction() : Transaction(db::connection()) {}

Transaction::Transaction(db::Connection& connection) : connection_(connection), outer_(connection.innermost_)
{
    try {
        if (outer_)
            connection_.run("SAVEPOINT nested");
        else
            connection_.beginWriting();
    } catch (const DatabaseError&) {
        if (!outer_)
            rollBack(); // it may have begun, and then not have got its turn
        throw;
    }
    if (!outer_)
        Prompts::hold();
    connection_.innermost_ = this;
}

Transaction::~Transaction()
{
    if (open_) {
        rollBack();
        end();
    }
}

void Transaction::rollBack()
{
    try {
        if (outer_) {
            connection_.run("ROLLBACK TO SAVEPOINT nested");
            connection_.run("RELEASE SAVEPOINT nested");
        } else if (!std::exchange(connection_.pendingBegin_, {}).isEmpty()) {
            // The engine was never told of it.
        } else {
            connection_.run("ROLLBACK");
        }
    } catch (const DatabaseError&) {
        // The engine has already dropped the whole transaction, or the connection is gone, which does the same.
        if (outer_)
            outer_->spoiled_ = true;
    }
}

void Transaction::readyToCommit() const
{
    if (spoiled_) // PostgreSQL would roll back and call it a success
        throw DatabaseError(DatabaseError::Kind::Other, "A transaction went on after one of its statements failed");
    if (!outer_ && connection_.beforeCommit)
        connection_.beforeCommit();
}

void Transaction::commit()
{
    if (!open_) // by `commitWith`
        return;
    readyToCommit();
    // One in which nothing was run was never begun where the engine sends its begin with the first statement.
    if (outer_ || std::exchange(connection_.pendingBegin_, {}).isEmpty())
        connection_.run(outer_ ? "RELEASE SAVEPOINT nested" : "COMMIT");
    committed();
}

db::Table Transaction::commitWith(const Sql& statement)
{
    if (outer_) {
        db::Table rows = connection_.query(statement);
        commit();
        return rows;
    }
    readyToCommit();
    db::Table rows = connection_.queryCommitting(statement);
    committed();
    return rows;
}

void Transaction::committed()
{
    end();
    for (auto& task : std::exchange(tasks_, {})) {
        if (outer_)
            outer_->afterCommit(std::move(task));
        else
            TLib::runReportingFailure(task);
    }
}

void Transaction::end()
{
    open_ = false;
    connection_.innermost_ = outer_;
    if (!outer_)
        Prompts::release();
}

void Transaction::afterCommit(std::function<void()> task)
{
    tasks_.push_back(std::move(task));
}

void Transaction::whenCommitted(std::function<void()> task)
{
    if (Transaction* open = db::connection().innermost_)
        open->afterCommit(std::move(task));
    else
        TLib::runReportingFailure(task);
}

Outcome db::runOperation(const std::function<Outcome(Transaction&)>& body, const QString& subject)
{
    const auto attempt = [&] {
        Transaction transaction;
        const Outcome outcome = body(transaction);
        if (outcome)
            transaction.commit();
        return outcome;
    };
    if (isConnected() && connection().inTransaction())
        return attempt();

    try {
        return attempt();
    } catch (const Refusal& refusal) {
        warn(refusal.text());
        return Outcome::Refused;
    } catch (const std::exception& error) {
        showError(TLib::ErrorRecorder(error, {}, subject));
        return Outcome::Failed;
    }
}
