#pragma once

#include "db/Edits.h"

/// The table of one line's receipts, and the one way in which their states change: against the state that is
/// stored, so that two computers cannot both pay one receipt.
struct ReceiptTable {
    /// Values of the line's own enumeration. None stands for any state.
    using States = std::vector<Value>;

    const char* name;
    /// Whether a change renews `EditInfo`.
    bool stamped = false;

    QString keyColumn() const { return QString(name) + "Id"; }
    QString stateColumn() const { return QString(name) + "StateId"; }

    db::Row find(Id receipt) const;
    void update(Id receipt, const db::Columns& columns) const;

    /// One operation: `step` gets the stored row if its state is one of `from`. Otherwise, or if `step` says
    /// false, the outcome is `Refused`, without a message. No other writer runs between the test and the step.
    Outcome guarded(Id receipt, const States& from, const std::function<bool(const db::Row& stored)>& step) const;
    /// The same, for a step that only writes the state `to` and `columns`.
    Outcome changeState(Id receipt, const States& from, const Value& to, const db::Columns& columns = {}) const;

    /// One operation: writes to the receipt that a form shows as `shown` what `db::editsSince` gives of `edit`.
    /// Refused with `notCorrectable` while its state is not one of `from`, and, naming the state, once it is not the
    /// state shown: a receipt paid or counted meanwhile is not corrected from the older view.
    Outcome correct(const db::Row& shown, const States& from, db::Edit edit, const QString& notCorrectable) const;
};

/// What the forms call a receipt's state.
inline constexpr auto ReceiptStateCaption = "وضعيت قبض";
