#pragma once

#include "db/Value.h"

// What an amount that is due once in each period of a type (`GhabzTypeId`) comes to, as the summaries show it.
// A miscellaneous amount counts once a year. Both are NULL without a known type.

Value yearlyValue(Id periodType, Rials amount);
/// To the nearest rial; a half goes to the even one.
Value monthlyValue(Id periodType, Rials amount);
