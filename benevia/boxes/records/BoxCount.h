#pragma once

#include "boxes/records/GholakGhabzClass.h"

/// The money found in one box: what the counting dialog returns.
struct BoxCount {
    QString ShomareshEditDate;
    Rials ShomareshEditEskenas = 0; ///< Banknotes
    Rials ShomareshEditKhord = 0;   ///< Coins
    Rials ShomareshEditZayeat = 0;  ///< Damaged money
    Rials ShomareshEditAmount = 0;  ///< All three
    QString ShomareshEditCmnt;      ///< The clerk's comment, followed by the three parts.
};

/// Whether a count may be entered at the desk or into a batch: a first one, or one in place of a count of nothing.
inline bool awaitsCount(GholakGhabzState state, Rials countedSoFar)
{
    using enum GholakGhabzState;
    return (state >= Issued && state <= EmptyLater) || (state == Counted && countedSoFar == 0);
}
