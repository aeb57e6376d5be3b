#pragma once

#include "db/Table.h"

/// To the nearest whole number; a half goes to the even one. The divisor must be positive.
qint64 roundedQuotient(qint64 dividend, qint64 divisor);

// What an amount that is due once in each period of a type (`GhabzTypeId`) comes to, as the summaries show it.
// A miscellaneous amount counts once a year. Both are NULL without a known type.

Value yearlyValue(Id periodType, Rials amount);
/// To the nearest rial; a half goes to the even one.
Value monthlyValue(Id periodType, Rials amount);

/// Takes rows with `GhabzTypeId`, and with `SumNo` and `SumAmount` after "A_", "B_" and "Change". Adds the changes in
/// per cent of B, which are NULL over 0, and the monthly and yearly value of each side.
db::Table withComparisonFigures(db::Table rows);
