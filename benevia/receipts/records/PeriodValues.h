#pragma once

#include "db/Table.h"
#include "receipts/records/Periods.h"

/// To the nearest whole number; a half goes to the even one. The divisor must be positive.
qint64 roundedQuotient(qint64 dividend, qint64 divisor);

// What an amount that is due once in each period of a type (`GhabzTypeId`) comes to: in the summaries, in what an
// agent is credited with for a change, and wherever else an amount is taken by the month. A miscellaneous amount
// counts once a year. Both are NULL without a known type.

Value yearlyValue(Id periodType, Rials amount);
/// A twelfth of the yearly value, to the nearest rial; a half goes to the even one.
Value monthlyValue(Id periodType, Rials amount);
/// The same for a type that must be known. Throws for another.
Rials monthlyAmount(PeriodType type, Rials amount);

/// Takes rows with `GhabzTypeId`, and with `SumNo` and `SumAmount` after "A_", "B_" and "Change". Adds the changes in
/// per cent of B, which are NULL over 0, and the monthly and yearly value of each side.
db::Table withComparisonFigures(db::Table rows);
