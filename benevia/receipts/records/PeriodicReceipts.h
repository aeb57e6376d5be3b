#pragma once

#include "receipts/records/ReceiptNumbers.h"

// What subscription and box receipts share beyond their numbers.

/// Runs `issue` as one operation, which it may commit itself. A failure is shown under `complaint`, which says whose
/// receipt was not made.
Outcome issueReceipt(const QString& complaint, const std::function<bool(Transaction&)>& issue);
Outcome issueReceipt(const QString& complaint, const std::function<bool()>& issue);

/// The row of a receipt's holder (a subscription) with what a new receipt takes from elsewhere: its donor's `Name`
/// and `Family`, and the year's next serial as `NextRadif`. With a `period`, also the key, `Del`, `StreetId` and
/// `MamorId` of its `latest` receipt as `LatestId`, `LatestDel`, `LatestStreetId` and `LatestMamorId`, NULL for
/// none. One statement, since a run reads it for each receipt. The missing row when there is no such holder.
db::Row holderOfNewReceipt(const ReceiptNumbers& numbers, const QString& holderTable, Id holder, int year,
                           std::optional<int> period = {});

/// Receipts of one period for holders (subscriptions), each made by one statement from its holder and the holder's
/// donor as they are now, for a run that makes one transaction for each receipt. The statement is built once: from
/// one receipt to the next only the holder, its first number, its payment identifier and the stamp change.
class ReceiptsOfPeriod {
public:
    struct Terms {
        QString holderTable; ///< One with `PersonId`, `StreetId`, `StreetRadif`, `Address`, `Mobile` and `Phone`.
        QString date;
        int year;
        int period;
        Id text; ///< `MatnId`
        Id agent;

        bool operator==(const Terms&) const = default;
    };

    /// `more` are the line's own columns, which may read the holder's; `returning` what `insert` gives back; `quiet`
    /// a condition under which a new receipt needs nothing more in its transaction than the statement that makes it.
    ReceiptsOfPeriod(const ReceiptNumbers& numbers, Terms terms, const db::Expressions& more, const Sql& returning,
                     const Sql& quiet);

    const Terms& terms() const { return terms_; }

    /// Inserts the holder's under the period's first number, or the one after its latest receipt if that was
    /// cancelled, and gives back its `returning` columns. The missing row when there is no such holder, a receipt of
    /// the period stands, the tenth has been cancelled, or a part of the number is too wide: `holderOfNewReceipt`
    /// tells which.
    db::Row insert(Id holder) const;
    /// The same while `quiet` holds, committing the outermost `transaction` with it, in one round trip on a server.
    /// Gives back the new receipt's key, or nothing: then `insert`, in a transaction of its own, makes it or tells why
    /// it is not made.
    std::optional<Id> insertCommitting(Transaction& transaction, Id holder) const;

private:
    /// The statement for a receipt of `holder`, or nothing when a part of its number is too wide.
    std::optional<Sql> forHolder(const Sql& statement, Id holder) const;

    ReceiptNumbers numbers_;
    Terms terms_;
    Sql statement_;
    Sql quietStatement_;
};

struct NewReceipt {
    Id number;
    QString date;
    int year;
    int period;
    Id text; ///< `MatnId`
    Id agent;
    QString babat;

    /// What both lines store: these values, a serial, a payment identifier, and the name, contacts and street of
    /// the `holder` (the subscription or the placement) as they are now. A holder from `holderOfNewReceipt` brings
    /// the name and the serial with it.
    db::Columns columns(const ReceiptNumbers& numbers, const db::Row& holder) const;
};

/// The rows with their `Amount` in figures and in words, as `AmountStr` and `AmountFarsiStr`, which the templates are
/// offered. Both are empty for a receipt without an amount.
db::Table withAmountTexts(const db::Table& receipts);

/// Gives a receipt, in whatever state, another street. Refused for the one that it has.
Outcome moveReceiptToStreet(const ReceiptTable& table, Id receipt, Id street);
