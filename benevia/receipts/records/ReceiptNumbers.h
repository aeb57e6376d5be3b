#pragma once

#include "receipts/records/ReceiptTable.h"

/// A new `ShenasehPardakht`: a random number from 100000 to 999998.
Id newPaymentIdentifier();

/// The numbers of subscription and box receipts: the year (4 digits), the period (2), the subscription or box, and
/// one digit that counts the receipts issued again. A number stays free only within the transaction.
struct ReceiptNumbers {
    ReceiptTable table;
    const char* ownerColumn;
    int ownerDigits;

    /// The newest receipt of a period, or the missing row.
    db::Row latest(Id owner, int year, int period) const;
    /// Its key, as an expression to read with something else; `owner` may name a column of that.
    Sql latestKeyExpression(const Sql& owner, int year, int period) const;
    /// It joined as `Latest` to what a statement reads, none if there is none.
    Sql latestJoined(const Sql& owner, int year, int period) const;
    /// Whether the owner in `ownerExpression` has a receipt of the period that is not cancelled, which keeps a run
    /// from issuing it another.
    Sql hasStanding(const QString& ownerExpression, int year, int period) const;
    /// The first number of a period; nothing when a part is too wide.
    std::optional<Id> first(Id owner, int year, int period) const;

    /// How one statement that reads the period's receipt joined as `Latest` (`latestJoined`) numbers the next: the
    /// first number when there is none, or the one after a cancelled one. It may not be numbered, and `allowed` does
    /// not hold, while the latest stands or after the tenth.
    struct NextInPeriod {
        Sql number;
        Sql allowed;
    };
    /// `firstNumber` is the period's `first`.
    NextInPeriod nextInPeriod(const Sql& firstNumber) const;
    /// The number after a cancelled one. Throws a `Refusal` after the tenth: the next belongs to another owner.
    static Id reissued(Id cancelled);
    /// Whether a receipt of the schedule has been issued again since it was cancelled. The later one then stands for
    /// its period, and it may not come back beside it.
    bool issuedAgain(const db::Row& receipt) const;
    /// The next number outside the schedule: ten each under the periods 90 to 98, and then nothing.
    std::optional<Id> nextMiscellaneous(Id owner, int year) const;

    /// The next `Radif`, which counts the receipts of a year.
    Id nextSerial(int year) const;
    /// The same as an expression, to read with something else.
    Sql nextSerialExpression(int year) const;
};
