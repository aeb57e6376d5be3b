#pragma once

#include "db/Value.h"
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

void postToLedgers(const LedgerEntry& entry);
/// Also gives back the credit with which the receipt was paid, if it was.
void removeFromLedgers(AccType line, Id receipt);

/// Hands what `from` has paid for one subscription or box over to the donor `to`.
void moveDonorLedger(AccType line, Id group, Id from, Id to);
