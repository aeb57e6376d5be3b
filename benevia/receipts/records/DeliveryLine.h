#pragma once

#include "core/Prompts.h"
#include "frame/records/AccType.h"
#include "receipts/records/ReceiptTable.h"

/// The states of a one-off, order or sacrifice receipt. `Cancelled` is final.
enum class DeliveryState { None = 0, Draft = 4, InCollection = 1, Paid = 2, Cancelled = 3 };

/// One of the three lines whose receipts the deliverers collect: one-off donations, product orders and sacrifices.
/// Their receipts work alike, and this is all that they differ in. Whatever serves the three, a screen or a query,
/// takes one of these.
struct DeliveryLine {
    AccType accType;
    ReceiptTable table;
    /// What the receipts bill: rows that carry the receipt's key and are deleted with it. Empty for none.
    QString itemTable;

    // The automatic messages.
    /// The `PartName` of the messages about its receipts and items, whose `ObjectName` is their table's.
    QString smsPart;
    QString (*issueEvent)(const db::Row& receipt);
    QString itemIssueEvent; ///< Raised for each item after the receipt's own; empty for none.
    QString paidEvent;
    /// Whether making a receipt final says so, and asks before it sends the message.
    bool announcesIssue = false;

    bool editableInCollection = false; ///< Otherwise only drafts are edited.
    QString notEditableText;
    bool storesEmptyTexts = false; ///< Otherwise an empty text is stored as NULL.
    QString loadFailureText;

    QString keyColumn() const { return table.keyColumn(); }
    QString stateColumn() const { return table.stateColumn(); }
    /// The printed number, which each branch counts for itself.
    QString numberColumn() const { return QString(table.name) + "No"; }
    QString stateTable() const { return QString(table.name) + "State"; }
    QString stateNameColumn() const { return stateTable() + "Name"; }

    /// This branch's largest number plus one. Outside a transaction it is only a proposal.
    Id nextNumber() const;
    /// The receipt with this number: this branch's, else the one with the lowest key; 0 for none.
    Id findByNumber(Id number) const;
    /// Whether a receipt of this branch, other than `except`, has this number.
    bool isNumberTaken(Id number, Id except = 0) const;

    /// The keys of a receipt's items, ascending.
    std::vector<Id> itemsOf(Id receipt) const;
    /// The query of those keys, for a line that has items.
    Sql itemKeys(Id receipt) const;

    /// Whether the entry may change this stored receipt: a draft, or where the line edits receipts in collection,
    /// one of today that has not been printed.
    bool isEditable(const db::Row& receipt) const;
    /// Done if it is editable; otherwise it tells the user why not.
    Outcome acceptsEdits(const db::Row& receipt) const;
};

const DeliveryLine& oneOffLine();
const DeliveryLine& orderLine();
const DeliveryLine& sacrificeLine();
/// Null for the other lines.
const DeliveryLine* deliveryLine(AccType accType);

/// Tells the user why not, and gives `Refused`. Unlike a thrown `Refusal`, it leaves an enclosing operation to decide.
Outcome refuse(const QString& reason, VRMsgType type = VRMsgType::Warning);
