#include "receipts/records/PeriodValues.h"

#include "receipts/records/Periods.h"

#include <cmath>

namespace {

constexpr int monthsInYear = 12;

/// By how much A exceeds B, in per cent to two places.
Value percentage(const Value& difference, const Value& base)
{
    if (difference.isNull() || base.number() == 0)
        return {};
    return std::round(difference.real() * 10'000 / base.real()) / 100;
}

} // namespace

qint64 roundedQuotient(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    const qint64 twiceTheRest = 2 * qAbs(dividend % divisor);
    const bool awayFromZero = twiceTheRest > divisor || (twiceTheRest == divisor && quotient % 2 != 0);
    return awayFromZero ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}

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

db::Table withComparisonFigures(db::Table rows)
{
    const auto addPercentage = [&rows](const QString& name, const QString& difference, const QString& base) {
        rows = rows.withColumn(name, [&](const db::Row& row) { return percentage(row[difference], row[base]); });
    };
    const auto addValue = [&rows](const QString& name, const QString& amount, Value (*valueOf)(Id, Rials)) {
        rows = rows.withColumn(name, [&](const db::Row& row) {
            return row.isNull(amount) ? Value() : valueOf(row.number("GhabzTypeId"), row.number(amount));
        });
    };
    addPercentage("DarsadChangeSumNo", "ChangeSumNo", "B_SumNo");
    addPercentage("DarsadChangeSumAmount", "ChangeSumAmount", "B_SumAmount");
    addValue("A_ArzeshMahanehStr", "A_SumAmount", monthlyValue);
    addValue("B_ArzeshMahanehStr", "B_SumAmount", monthlyValue);
    addValue("A_ArzeshSalanehStr", "A_SumAmount", yearlyValue);
    addValue("B_ArzeshSalanehStr", "B_SumAmount", yearlyValue);
    return rows;
}
