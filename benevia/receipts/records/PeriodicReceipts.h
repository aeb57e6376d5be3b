#pragma once

#include "receipts/records/ReceiptNumbers.h"

// What subscription and box receipts share beyond their numbers.

/// Runs `issue` as one operation. A failure is shown under `complaint`, which says whose receipt was not made.
Outcome issueReceipt(const QString& complaint, const std::function<bool()>& issue);

/// The row of a receipt's holder (a subscription) with what a new receipt takes from elsewhere: its donor's `Name`
/// and `Family`, and the year's next serial as `NextRadif`. With a `period`, also the key, `Del`, `StreetId` and
/// `MamorId` of its `latest` receipt as `LatestId`, `LatestDel`, `LatestStreetId` and `LatestMamorId`, NULL for
/// none. One statement, since a run reads it for each receipt. The missing row when there is no such holder.
db::Row holderOfNewReceipt(const ReceiptNumbers& numbers, const QString& holderTable, Id holder, int year,
                           std::optional<int> period = {});

/// A receipt of a period for a holder (a subscription), made by one statement from the holder and its donor as they
/// are now, for a run that makes one transaction for each receipt.
struct ReceiptOfPeriod {
    QString holderTable; ///< One with `PersonId`, `StreetId`, `StreetRadif`, `Address`, `Mobile` and `Phone`.
    Id holder;
    QString date;
    int year;
    int period;
    Id text; ///< `MatnId`
    Id agent;
    db::Expressions more; ///< The line's own columns, which may read the holder's.

    /// Inserts it under the period's first number, or the one after its latest receipt if that was cancelled, and
    /// gives back its `returning` columns. The missing row when there is no such holder, a receipt of the period
    /// stands, the tenth has been cancelled, or a part of the number is too wide: `holderOfNewReceipt` tells which.
    db::Row insert(const ReceiptNumbers& numbers, const Sql& returning) const;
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
