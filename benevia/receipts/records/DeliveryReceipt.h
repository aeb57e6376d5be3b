#pragma once

#include "frame/records/Payment.h"
#include "receipts/records/DeliveryLine.h"
#include "receipts/records/EntryRecord.h"

/// A one-off, order or sacrifice receipt. For its operations the line is enough:
///
///     DeliveryReceipt(line, id).PaidGhabz(payment);
///
/// To enter or edit one, take `TCash`, `TOrderGhabz` or `TZebhGhabz`, which add their line's own fields.
///
///     Draft --Lock--> InCollection <--Return-- Paid
///     Draft or InCollection --Paid--> Paid, --Ebtal--> Cancelled
///
/// Each operation is one transaction and acts on the row as it is stored, not on the fields. It tells the user
/// itself why it refused or failed. Afterwards the object shows the stored row.
class DeliveryReceipt : public EntryRecord {
public:
    /// `line` must outlive the receipt.
    DeliveryReceipt(const DeliveryLine& line, Id id);
    virtual ~DeliveryReceipt() = default;

    // What an entry sets. `saveChanges` stores it.
    Id GhabzNo = 0; ///< The printed number; 0 takes the branch's next when saved.
    Id PersonId = 0;
    QString Date;
    int Year = 0;
    Rials Amount = 0;       ///< 0 once cancelled.
    Rials AmountCreate = 0; ///< As issued.
    qint64 Number = 0;      ///< How many things it bills.
    QString Babat;          ///< What it is for.
    QString Cmnt;
    QString Tell;
    QString Mobile;
    QString Address;
    bool Peyk = false; ///< Sent by courier.
    Id MamorId = 0;    ///< The agent who collects it.

    // What only the first save and the operations set.
    const DeliveryLine& line() const { return *line_; }
    DeliveryState state() const { return stateOf(stored()); }
    Id UserId() const { return stored().number("UserId"); }
    Id ShiftId() const { return stored().number("ShiftId"); }
    Id ShenasehPardakht() const { return stored().number("ShenasehPardakht"); }
    qint64 PrintNo() const { return stored().number("PrintNo"); }
    QString PrintDate() const { return stored().text("PrintDate"); }
    Id PardakhtTypeId() const { return stored().number("PardakhtTypeId"); }
    QString PardakhtCmnt() const { return stored().text("PardakhtCmnt"); }
    Id VosooluserId() const { return stored().number("VosoolUserId"); }
    QString VosoolDate() const { return stored().text("VosoolDate"); }
    QString EbtalDate() const { return stored().text("EbtalDate"); }

    /// Whether the entry may be opened on it (`DeliveryLine::isEditable`). `line().notEditableText` says why not.
    bool isEditable() const { return line_->isEditable(stored()); }

    /// Creates a draft, or stores the fields that were changed since the receipt was read. Refused when the receipt
    /// has meanwhile gone beyond editing, when another computer has changed one of those fields since, when a new
    /// number belongs to another receipt of the branch, or when the donor that it would name is no longer stored.
    Outcome saveChanges();
    /// Stores, in any state, what an entry has changed of the comment `Cmnt` and the courier's tick `Peyk`: what
    /// `db::editsSince` gives of `note`, which holds those two at most. It refuses, naming the field, to undo what
    /// another computer has changed meanwhile.
    Outcome saveNote(const db::Edit& note);

    /// Counts a print, in any state. It prints nothing.
    Outcome PrintGhabz();
    /// Makes a draft final and raises the issue messages.
    Outcome LockGhabz();
    /// Posts to the donor's ledger and, if it has an agent, to the agent's, and raises the payment message. Refused
    /// when another computer has meanwhile given it to another agent than the one it was read with.
    Outcome PaidGhabz(const Payment& payment);
    /// Takes a payment back, with its ledger rows and any debit on the donor's credit.
    Outcome ReturnGhabz();
    /// Cancels for good.
    Outcome EbtalGhabz();
    /// Hands a receipt in collection to `agent`.
    Outcome EnteghalGhabz(Id agent);
    /// Deletes the receipt in any state, with its items, its ledger rows and any debit on the donor's credit.
    Outcome remove();

protected:
    DeliveryReceipt(const DeliveryReceipt&) = default;
    DeliveryReceipt& operator=(const DeliveryReceipt&) = default;

    /// Called within a save: completes the fields, and gives the columns that the line writes in its own way.
    virtual db::Columns prepareSave() { return {{"Number", Number}}; }
    /// Called within a save after `prepareSave`: the columns that a save takes from other rows, not from the entry.
    /// They are written as they are, over what another computer has stored.
    virtual db::Columns derivedColumns() const { return {}; }
    /// What the entry calls the line's own fields, by column.
    virtual db::FieldNames ownFieldNames() const { return {}; }

    /// A `change`, after which the fields show the stored row.
    Outcome act(const std::function<Outcome(const db::Row& current)>& body);

private:
    DeliveryState stateOf(const db::Row& row) const { return row.as<DeliveryState>(line_->stateColumn()); }
    void readFields();
    db::Columns fieldColumns(Id number) const;
    db::FieldNames fieldNames() const;
    void moveTo(DeliveryState state, const db::Columns& columns = {}) const;

    const DeliveryLine* line_;
};
