#pragma once

#include "db/Value.h"
#include "report/template/Template.h"

namespace report {

bool isNumber(const Value& value);

/// `zero`, unless it is empty, stands in for a value of 0. A real number keeps at most two decimals.
QString formatted(const Value& value, Format format, const QString& zero);

/// Adds whole numbers exactly, also those that come as text with separators.
class Sum {
public:
    void add(const Value& value);
    Value value() const { return fractional == 0 ? Value(whole) : Value(double(whole) + fractional); }

private:
    qint64 whole = 0;
    double fractional = 0;
};

} // namespace report
