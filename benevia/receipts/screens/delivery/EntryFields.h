#pragma once

#include "receipts/records/DeliveryLine.h"
#include "ui/Fields.h"

/// The printed number in the entry of a one-off, order or sacrifice receipt. Insert and F2 propose the next one.
class ReceiptNumberField : public NumberField {
public:
    enum class Unique { InBranch, InAllBranches };

    ReceiptNumberField(Form* form, const QString& name, const DeliveryLine& line, Unique unique = Unique::InBranch);

    /// Whether a receipt other than `own` has the typed number.
    bool isTaken(Id own = 0) const;
    /// The `GhabzNo` to save, where 0 takes the next free one. A number that is taken is replaced by that if the user
    /// agrees; otherwise the box is emptied and focused, and the answer is nothing.
    std::optional<Id> settle(Id own = 0);

private:
    const DeliveryLine& line;
    Unique unique;
};

/// A date that must be a real day, past or future. It starts at today, and leaving it wrong brings the focus back.
class ReceiptDateField : public DateField {
public:
    ReceiptDateField(Form* form, const QString& name,
                     const QString& caption = "تاریخ :", const QString& column = "Date");

    /// False, after a warning, unless it holds a real day or is disabled.
    bool verify();
};

inline constexpr auto EntryHasErrorsText = "اطلاعات ورودي اشكال دارد لطفا اشكالات را برطرف نماييد";
