#pragma once

#include "receipts/records/EntryRecord.h"

/// The one order line of a sacrifice receipt: a sacrifice paid in money, or meat handed over.
/// `TZebhGhabz::saveWith` stores it together with its receipt.
class TZebhOrder : public EntryRecord {
public:
    explicit TZebhOrder(Id id = -1);

    Id ZebhGhabzId = 0;
    Id ZebhBabatId = 0;      ///< The purpose; 0 for meat.
    Id AnimalTypeId = 0;     ///< The animal, or the kind of meat.
    bool IsComplete = false; ///< A whole animal, not a share.
    bool ZebhFory = false;   ///< Urgent.
    Rials ZebhPrice = 0;     ///< Of all the animals.
    qint64 ZebhNumber = 0;   ///< Animals, or packs of meat.
    qint64 Weight = 0;       ///< Kilograms of meat.
    bool ZebhState = false;  ///< Done.

    bool ZebhInPlace = false; ///< On site, for the fee and at the time and address that follow.
    Rials ZebhInPlacePrice = 0;
    QString ZebhDate;
    QString ZebhTime;
    QString ZebhAddress;

    Id ZebhOrderId() const { return id(); }

    /// True for meat handed over, false for a sacrifice paid in money.
    bool IsLive() const { return isLive_; }
    /// False also clears `Weight`.
    void SetIsLive(bool meat);

    Outcome saveChanges();

private:
    bool isLive_ = false;
};
