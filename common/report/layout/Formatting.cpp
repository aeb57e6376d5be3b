#include "report/layout/Formatting.h"

#include "core/NumberToString.h"
#include "core/Text.h"

#include <QLocale>

namespace report {
namespace {

std::optional<qint64> wholeNumber(const Value& value)
{
    if (value.kind() == Value::Kind::Text)
        return parseNumber(value.text());
    return isNumber(value) ? std::optional(value.number()) : std::nullopt;
}

QString decimalText(double number, bool separators)
{
    const double rounded = std::round(number * 100) / 100;
    QString text = QLocale(separators ? QLocale::English : QLocale::C).toString(rounded == 0 ? 0 : rounded, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    return text.endsWith('.') ? text.chopped(1) : text;
}

} // namespace

bool isNumber(const Value& value)
{
    return value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real;
}

QString formatted(const Value& value, Format format, const QString& zero)
{
    if (value.kind() == Value::Kind::Bytes)
        return {};
    if (format == Format::Flag)
        return value.flag() ? "بلی" : "خیر";
    if (!zero.isEmpty() && (isNumber(value) ? value.real() == 0 : value.text() == "0"))
        return zero;
    if (value.kind() == Value::Kind::Real && format != Format::Words)
        return decimalText(value.real(), format == Format::Money);

    const auto number = format == Format::Plain ? std::nullopt : wholeNumber(value);
    if (!number)
        return value.text();
    return format == Format::Money ? TLib::StringToPrice(*number) : NumberToWords(*number).trimmed();
}

void Sum::add(const Value& value)
{
    if (value.kind() == Value::Kind::Real)
        fractional += value.real();
    else
        whole += wholeNumber(value).value_or(0);
}

} // namespace report
