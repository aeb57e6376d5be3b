#pragma once

#include "agents/records/AgentAccount.h"
#include "receipts/records/DeliveryReceipt.h"

/// What a deliverer's page reads of the one-off, order or sacrifice line. A `where` may name the line's table and
/// `Person`; a donor's name and family are `PersonFullName`.
namespace deliveries {

/// Whole receipts with the names of their state and payment method, by key.
Sql receipts(const DeliveryLine& line, const AgentAccount& account, const Sql& where);
/// For each `StateId` and `StateName`: `COUNT_GhabzId`, `SUM_Amount`, and the amount at issue, `SUM_AmountCreate`.
Sql receiptsByState(const DeliveryLine& line, const AgentAccount& account);

/// Pays a row of `receipts` that was listed as in collection, if it still is, and with the same deliverer.
/// Any other is refused without a word.
Outcome payAsListed(const DeliveryLine& line, const db::Row& listed, const Payment& payment);

/// Rows of `MamorAcc` with the `PersonId` of their receipt, if it still exists, and the agent's `MamorFullName`.
Sql ledger(const DeliveryLine& line, const AgentAccount& account, const Sql& where);
/// `Year`, `COUNT_MamorAccId` and `SUM_Amount`; no row for an empty ledger.
Sql ledgerTotal(const AgentAccount& account);

} // namespace deliveries
