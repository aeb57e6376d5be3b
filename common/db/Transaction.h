#pragma once

#include "core/Failure.h"
#include "core/Types.h"
#include "db/Sql.h"
#include "db/Table.h"

#include <functional>
#include <vector>

namespace db {
class Connection;
}

/// Holds the database for one writer, and rolls back unless committed. Guards nest: an inner one that is not
/// committed undoes only its own work. One in which a statement has failed can only be rolled back. Messages wait
/// until the outermost has ended.
class Transaction {
public:
    Transaction();
    explicit Transaction(db::Connection& connection);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// Does nothing once `commitWith` has.
    void commit();
    /// Runs `statement` as the last of this transaction and commits with it, in one round trip on a server, and
    /// gives back its rows. A failure of either leaves nothing committed. What follows is outside the transaction: a
    /// `Refusal` then undoes nothing, so nothing that may refuse or write may follow.
    db::Table commitWith(const Sql& statement);

    /// Runs `task` once the outermost transaction is committed, and never if this one is rolled back. Its failure
    /// is reported but undoes nothing.
    void afterCommit(std::function<void()> task);
    /// The same for whichever transaction is open on the program's connection; with none, `task` runs at once.
    static void whenCommitted(std::function<void()> task);

private:
    friend class db::Connection;

    void rollBack();
    /// Throws unless the outermost may now be committed.
    void readyToCommit() const;
    /// Ends a committed one and hands on its tasks.
    void committed();
    void end();

    db::Connection& connection_;
    Transaction* outer_;
    bool open_ = true;
    bool spoiled_ = false;
    std::vector<std::function<void()>> tasks_;
};

namespace db {
Outcome runOperation(const std::function<Outcome(Transaction&)>& body, const QString& subject);
}

/// One business operation: `body` runs in a transaction, which is committed if it returns nothing, true or `Done`.
/// It may take the `Transaction&`.
///
/// This is the edge at which errors become messages: a thrown `Refusal` is shown and gives `Refused`; anything else
/// is logged, shown in Persian (`subject` names what is a duplicate or in use) and gives `Failed`. An operation
/// inside another is not an edge: what it throws ends the outer one too.
template <class Body>
Outcome operation(Body&& body, const QString& subject = {})
{
    const auto call = [&](Transaction& transaction) {
        if constexpr (std::is_invocable_v<Body, Transaction&>)
            return body(transaction);
        else
            return body();
    };
    return db::runOperation(
        [&](Transaction& transaction) -> Outcome {
            if constexpr (std::is_void_v<decltype(call(transaction))>)
                return call(transaction), Outcome::Done;
            else
                return call(transaction);
        },
        subject);
}
