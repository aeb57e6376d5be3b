#include "core/Checks.h"

#include "core/SolarUtl.h"
#include "core/Text.h"
#include "core/VRVar.h"

#include <QRegularExpression>

namespace {

bool matches(const QString& text, const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString(pattern))).match(text).hasMatch();
}

} // namespace

bool TLib::CheckFarsi(const QString& Str)
{
    return matches(Str, "[^a-zA-Z]*");
}

bool TLib::CheckEnglish(const QString& Str)
{
    return whyNotEnglish(Str).isEmpty();
}

QString TLib::whyNotEnglish(const QString& Str)
{
    const QString text = Str.trimmed();
    const auto taken = [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || QString("_,-.;").contains(c);
    };
    const auto refused = std::ranges::find_if_not(text, taken);
    if (refused == text.end())
        return {};
    const QString what = refused->isSpace() ? QString("فاصله") : "«" + QString(*refused) + "»";
    return what + " پذیرفته نیست: تنها حرف لاتین، رقم و _ , - . ;";
}

bool TLib::CheckTelphone(const QString& Str)
{
    return matches(Str, "[0-9]{7,8}|[0-9]{11}");
}

bool TLib::CheckCodemeli(const QString& MelliCode)
{
    const QString code = GetNumber(MelliCode).rightJustified(10, '0');
    if (code == QString(10, code[0]))
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (10 - i) * code[i].digitValue();
    const int remainder = sum % 11;
    return code[9].digitValue() == (remainder < 2 ? remainder : 11 - remainder);
}

bool TLib::checkEmail(const QString& Str)
{
    return matches(Str.trimmed(), R"([0-9a-z][0-9a-z_]*(\.[0-9a-z]*)?@[^-.\sA-Z]*(-[0-9a-z][-a-z]*)?\.[a-z]+)");
}

QString TLib::CheckDate(const QString& InputDate)
{
    const int year = solarYearOf(InputDate), month = solarMonthOf(InputDate), day = solarDayOf(InputDate);
    const int thisYear = solarYearOf(TodaySolarDate), thisMonth = solarMonthOf(TodaySolarDate);

    if (year < 1250 || year > thisYear)
        return "سال بايد بين 1250 تا " + QString::number(thisYear) + " باشد.";
    if (year == thisYear && (month < 1 || month > thisMonth))
        return "ماه بايد بين 1 تا " + QString::number(thisMonth) + " باشد.";
    if (month < 1 || month > 12)
        return "ماه بايد بين 1 و 12 باشد.";

    const int lastDay = year == thisYear && month == thisMonth ? solarDayOf(TodaySolarDate)
                                                               : SolarDaysInMonth(CalendarKind::Solar, year, month);
    if (day < 1 || day > lastDay)
        return "روز بايد بين 1 تا " + QString::number(lastDay) + " باشد.";
    return DateAccepted;
}

QString TLib::AcceptRange(qint64 MinVal, qint64 MaxVal, const QString& InputVal)
{
    const auto number = parseNumber(InputVal);
    return number && *number >= MinVal && *number <= MaxVal ? InputVal : "~E";
}
