#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "frame/records/AccType.h"

// The ledgers of donors (`PersonAcc`) and agents (`MamorAcc`), and the donors' credit (`Etebary`). The writes are
// steps of a receipt's operation: they throw, and belong inside its transaction.

/// What both ledgers record of a paid receipt.
struct LedgerEntry {
    AccType line;
    Id receipt = 0;          ///< Its key.
    std::optional<Id> group; ///< Its subscription or box.
    Id donor = 0;
    std::optional<Id> agent; ///< Without one, the agents' ledger gets no row; 0 gets one.
    Rials amount = 0;
    QString date;
    int year = 0;
    Value babat;
    Value comment;
    Value editInfo; ///< The lines differ in what a new row holds here.
};

/// The columns by which a statement of the receipt brings both ledgers' next keys along, so that its payment need not
/// read them apart. Within the transaction only.
Sql ledgerKeyColumns();
/// `keys` is a row with `ledgerKeyColumns`, or the missing row for the keys to be read here.
void postToLedgers(const LedgerEntry& entry, const db::Row& keys = {});
/// Also gives back the credit with which the receipt was paid, if it was.
void removeFromLedgers(AccType line, Id receipt);

/// Why a payment of `receipt` is refused that was shown with another agent than `agent`, who has it now. A count says
/// "شمارش نشد" in place of what was not done.
QString movedToAnotherAgentText(Id receipt, Id agent, const QString& notDone = "پرداخت نشد");
/// Throws that as a `Refusal`.
[[noreturn]] void refuseForAnotherAgent(Id receipt, Id agent, const QString& notDone = "پرداخت نشد");

/// Hands what `from` has paid for one subscription or box over to the donor `to`.
void moveDonorLedger(AccType line, Id group, Id from, Id to);
