#include "receipts/records/PeriodValues.h"

#include "receipts/records/Periods.h"

namespace {

constexpr int monthsInYear = 12;

Rials roundedQuotient(Rials dividend, Rials divisor)
{
    const Rials quotient = dividend / divisor;
    const Rials twiceTheRest = 2 * qAbs(dividend % divisor);
    const bool awayFromZero = twiceTheRest > divisor || (twiceTheRest == divisor && quotient % 2 != 0);
    return awayFromZero ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}

} // namespace

Value yearlyValue(Id periodType, Rials amount)
{
    const auto periods = Rials(periodsOf(PeriodType(periodType)).size());
    return periods == 0 ? Value() : Value(amount * periods);
}

Value monthlyValue(Id periodType, Rials amount)
{
    const Value yearly = yearlyValue(periodType, amount);
    return yearly.isNull() ? yearly : Value(roundedQuotient(yearly.number(), monthsInYear));
}
