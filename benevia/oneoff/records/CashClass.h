#pragma once

#include "receipts/records/DeliveryReceipt.h"

/// A one-off receipt: a single gift of money or goods. `DeliveryReceipt` has its common fields and its operations.
class TCash : public DeliveryReceipt {
public:
    explicit TCash(Id id = -1);

    QString Ehdakonandeh; ///< The giver's name, as printed.
    bool Price = false;   ///< True for money, false for goods.
    Id KalaId = 0;        ///< The goods; a gift of money stores none.
    Id HesabId = 0;       ///< The receiving account.
    Id GirandehId = 0;    ///< Who received the gift; 0 keeps the stored one.

    Id CashId() const { return id(); }
    Id CashNo() const { return GhabzNo; }
    DeliveryState CashStateId() const { return state(); }

    /// `AmountCreate` follows `Amount`.
    Outcome SaveChanges() { return saveChanges(); }

    /// The key that the next receipt takes. Only within a transaction.
    static Id NewCashId();

private:
    db::Columns prepareSave() override;
    db::FieldNames ownFieldNames() const override;
};
