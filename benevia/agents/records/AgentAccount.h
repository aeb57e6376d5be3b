#pragma once

#include "db/Database.h"
#include "frame/records/AccType.h"

/// What one agent has collected (`MamorAcc`) and handed in (`Variz`) for one line in one year.
struct AgentAccount {
    AccType line;
    Id agent = 0;
    int year = 0;

    /// A condition: the rows of `MamorAcc` or `Variz` that belong to it.
    Sql rowsOf(const QString& ledger) const;
    /// A condition: the agent's receipts of the year in that table.
    Sql receiptsOf(const QString& table) const;
};

struct Balance {
    Rials collected = 0;
    Rials deposited = 0;

    /// What the agent has yet to hand in.
    Rials owed() const { return collected - deposited; }
};

namespace accounts {

Balance balance(const AgentAccount& account);

/// A row of the ledger with the names of its agent and its line, or the missing row.
db::Row ledgerRow(Id key);
/// `SumAmount` for each `Date`, `Babat` and `Cmnt` of the ledger, by date. `where` may name `MamorAcc`.
Sql collections(const AgentAccount& account, const Sql& where = {});

/// The rows of `Variz` with `PardakhtTypeName`, by date; for agent 0, everybody's. `where` may name `Variz`.
Sql deposits(const AgentAccount& account, const Sql& where = {});

struct Deposit {
    QString date; ///< Decides the year in which it counts.
    Value amount;
    Value method;
    Value comment;
};

inline constexpr auto DepositGoneText = "این واریز دیگر وجود ندارد.";

// These three throw.

Id addDeposit(AccType line, Id agent, const Deposit& deposit);
/// Stores what was changed of the deposit `shown`, as it was read; it stays with its agent and its line. Refuses
/// a change of what another computer has changed since.
void changeDeposit(const db::Row& shown, const Deposit& deposit);
void removeDeposit(Id key);

} // namespace accounts
