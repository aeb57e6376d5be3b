#pragma once

#include "orders/records/OrderClass.h"

/// One step of an ordered product through the workshop.
struct OrderMove {
    ProductOrderState from;
    ProductOrderState to;
    QString logWork = {}; ///< Follows the order's number in the log. Empty for a move that is not logged.
    QString logAction = {};
};

/// The writes of the work list.
namespace orders {

/// Moves an order that is still in `from`, and throws otherwise. Dispatching gives it to `agent`, and taking that
/// back clears the agent. Installing it, and dispatching the last of its receipt, queue a message to the donor.
void move(Id order, const OrderMove& move, Id agent = 0);
void logMove(Id order, const OrderMove& move);
/// Both or neither.
void moveAndLog(Id order, const OrderMove& step, Id agent);

/// The receipt that bills it now: a split may have moved it since a list was read.
Id receiptOf(Id order);

/// From any state, with no message.
Outcome forceState(Id order, ProductOrderState state);
/// Deletes an order that is still only registered; see `TOrder::withdraw`.
Outcome withdrawRegistered(Id order);
/// Counts a print of the receipt, and marks it as calculated.
Outcome countCalculatedPrint(Id receipt);

} // namespace orders
