#pragma once

#include "receipts/records/DeliveryReceipt.h"
#include "sacrifice/records/ZebhOrderClass.h"

/// A sacrifice receipt: the bill of one order line, taken at the office or issued for a subscription's period.
/// `DeliveryReceipt` has its common fields and its operations.
class TZebhGhabz : public DeliveryReceipt {
public:
    explicit TZebhGhabz(Id id = -1);

    /// The `GhabzTypeId` and the `MonthTypeId` of an order taken at the office.
    static constexpr Id OfficeOrder = 7;

    Id GhabzTypeId = 0;
    Id MonthTypeId = 0;
    Id StreetId = 0; ///< Of the subscription.

    Id ZebhGhabzId() const { return id(); }
    Id ZebhGhabzNo() const { return GhabzNo; }
    DeliveryState ZebhGhabzStateId() const { return state(); }

    /// The stored order line; one that does not exist for a receipt that has none.
    TZebhOrder order() const;
    /// Saves the receipt and its line, both or neither. After a failure both can be saved again.
    Outcome saveWith(TZebhOrder& order);

    Outcome printGhabz() { return PrintGhabz(); }
    Outcome paidGhabz(const Payment& payment) { return PaidGhabz(payment); }
    Outcome ebtalGhabz() { return EbtalGhabz(); }
    Outcome returnGhabz() { return ReturnGhabz(); }
    Outcome enteghalGhabz(Id agent) { return EnteghalGhabz(agent); }

private:
    db::Columns prepareSave() override;
    db::FieldNames ownFieldNames() const override;
};
