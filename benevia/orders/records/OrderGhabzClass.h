#pragma once

#include "orders/records/ReceiptOrders.h"
#include "receipts/records/DeliveryReceipt.h"

/// An order receipt: the bill of one donor's wreaths and flowers, each a `TOrder`. `DeliveryReceipt` has its common
/// fields and its operations.
///
/// Once it exists, a save takes `Amount`, `AmountCreate` and `Number` from its orders as they are stored then. A `Year`
/// left 0 becomes the current one.
class TOrderGhabz : public DeliveryReceipt {
public:
    explicit TOrderGhabz(Id id = -1);

    Id NahveSefareshId = 0; ///< The channel by which the order came.

    Id OrderGhabzId() const { return id(); }
    Id OrderGhabzNo() const { return GhabzNo; }
    DeliveryState OrderGhabzStateId() const { return state(); }

    ReceiptOrders orders() const { return ReceiptOrders(id()); }

    /// Splits a draft or a receipt in collection: each order, with its companion, gets a new receipt in the same
    /// state, and this one is voided. The new ones are numbered from `StartGhabzNo`, or for 0 after the branch's
    /// largest number. Says itself how it went.
    Outcome TafkikGhabz(Id StartGhabzNo);

private:
    db::Columns prepareSave() override;
    db::Columns derivedColumns() const override;
    db::FieldNames ownFieldNames() const override;
};
