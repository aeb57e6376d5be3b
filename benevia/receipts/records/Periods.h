#pragma once

#include "core/Types.h"

#include <QString>
#include <vector>

/// How often a receipt is due: `GhabzTypeId`, and a box's `GholakTakhliehTypeId`.
enum class PeriodType { Monthly = 1, TwoMonthly, Quarterly, FourMonthly, SixMonthly, Yearly, Miscellaneous };

/// The `MonthTypeId` of every receipt that is issued outside the schedule.
inline constexpr int miscellaneousPeriod = 90;

struct Period {
    int code; ///< `MonthTypeId`
    QString name;
};

/// The periods of a year, in order, as lists name them. None for an unknown type.
std::vector<Period> periodsOf(PeriodType type);

/// What a receipt says that it is for (`Babat`): "مهر 1403". A code that is not of the type gives a blank and the
/// year for a monthly receipt, and nothing for the others.
QString periodText(PeriodType type, int code, int year);

/// The share of one month in the amount of a period, in whole rials, as a subscription's change credits its agent:
/// truncated, and a miscellaneous amount whole. The summaries' `monthlyValue` rounds instead, and takes a
/// miscellaneous amount as yearly; the two differ on purpose, since stored changes were computed so. Throws for an
/// unknown type.
Rials monthlyAmount(PeriodType type, Rials amount);
