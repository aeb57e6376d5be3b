#include "core/SolarUtl.h"

#include "core/Clock.h"
#include "core/Failure.h"

#include <algorithm>
#include <array>

using enum CalendarKind;

namespace {

constexpr std::array solarMonthLengths{31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};
constexpr std::array gregorianMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The Julian day of the first of Farvardin. Eight years of every 33 are leap.
qint64 newYearsDay(int solarYear)
{
    constexpr qint64 epoch = 1'948'320;
    return epoch + 365 * (solarYear - 1) + (8 * solarYear + 21) / 33;
}

int weekdayFromSunday(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

QString padded(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

} // namespace

bool SolarIsLeapYear(CalendarKind kind, int year)
{
    return kind == Solar ? (25 * year + 11) % 33 < 8 : QDate::isLeapYear(year);
}

int SolarDaysInMonth(CalendarKind kind, int year, int month)
{
    if (year < 1 || month < 1 || month > 12)
        return 0;
    const int leapMonth = kind == Solar ? 12 : 2;
    const auto& lengths = kind == Solar ? solarMonthLengths : gregorianMonthLengths;
    return lengths[month - 1] + (month == leapMonth && SolarIsLeapYear(kind, year));
}

bool SolarIsValidDate(CalendarKind kind, int year, int month, int day)
{
    return year <= 9999 && day >= 1 && day <= SolarDaysInMonth(kind, year, month);
}

int SolarDayOfYear(CalendarKind kind, int year, int month, int day)
{
    if (!SolarIsValidDate(kind, year, month, day))
        return 0;
    for (int earlier = 1; earlier < month; ++earlier)
        day += SolarDaysInMonth(kind, year, earlier);
    return day;
}

bool SolarDayOfYearToDate(CalendarKind kind, int dayOfYear, int year, int& month, int& day)
{
    for (month = 1, day = dayOfYear; month < 12 && day > SolarDaysInMonth(kind, year, month); ++month)
        day -= SolarDaysInMonth(kind, year, month);
    if (SolarIsValidDate(kind, year, month, day))
        return true;
    month = day = 0;
    return false;
}

bool DateTimeToSolar(QDate date, int& year, int& month, int& day)
{
    if (!date.isValid() || date.toJulianDay() < newYearsDay(1) || date.year() > 9999)
        return false;
    year = date.year() - 621;
    if (date.toJulianDay() < newYearsDay(year))
        --year;
    return SolarDayOfYearToDate(Solar, int(date.toJulianDay() - newYearsDay(year)) + 1, year, month, day);
}

bool GregorianToSolar(int& year, int& month, int& day)
{
    return DateTimeToSolar(QDate(year, month, day), year, month, day);
}

bool SolarToGregorian(int& year, int& month, int& day)
{
    const int dayOfYear = SolarDayOfYear(Solar, year, month, day);
    if (dayOfYear == 0)
        return false;
    const QDate date = QDate::fromJulianDay(newYearsDay(year) + dayOfYear - 1);
    if (date.year() > 9999)
        return false;
    date.getDate(&year, &month, &day);
    return true;
}

int SolarDayOfWeek(bool today, int year, int month, int day)
{
    if (today)
        return weekdayFromSunday(Clock::now().date());
    if (!SolarToGregorian(year, month, day))
        throw Failure("تاریخ معتبر نیست.");
    return weekdayFromSunday(QDate(year, month, day));
}

QString FormatSolarDate(CalendarKind kind, int year, int month, int day)
{
    if (!SolarIsValidDate(kind, year, month, day))
        return "";
    return padded(year, 4) + '/' + padded(month, 2) + '/' + padded(day, 2);
}

QString DateTimeToSolarText(QDate date)
{
    int year = 0, month = 0, day = 0;
    return DateTimeToSolar(date, year, month, day) ? FormatSolarDate(Solar, year, month, day) : "";
}

QString DateTimeToSolarText(const QDateTime& moment)
{
    return DateTimeToSolarText(moment.date());
}

bool ParseSolarDate(const QString& text, int& year, int& month, int& day)
{
    const QStringList parts = text.split('/');
    const auto isNumber = [](const QString& part) { return IsDigitsOnly(part) && part == part.trimmed(); };
    if (parts.size() != 3 || !std::ranges::all_of(parts, isNumber))
        return false;
    year = parts[0].toInt();
    month = parts[1].toInt();
    day = parts[2].toInt();
    return SolarIsValidDate(Solar, year, month, day);
}

QString GregorianTextToSolarText(const QString& text)
{
    int year = text.left(4).toInt(), month = text.mid(5, 2).toInt(), day = text.mid(8, 2).toInt();
    GregorianToSolar(year, month, day);
    return QString::number(year) + '/' + padded(month, 2) + '/' + padded(day, 2);
}

bool IsDigitsOnly(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && std::ranges::all_of(trimmed, [](QChar c) { return c >= '0' && c <= '9'; });
}

bool isSolarDate(const QString& text)
{
    int year = 0, month = 0, day = 0;
    return ParseSolarDate(text, year, month, day) && FormatSolarDate(Solar, year, month, day) == text;
}

QDate solarTextToDate(const QString& text)
{
    int year = 0, month = 0, day = 0;
    if (ParseSolarDate(text, year, month, day) && SolarToGregorian(year, month, day))
        return {year, month, day};
    return {};
}

QString addSolarDays(const QString& date, int days)
{
    return DateTimeToSolarText(solarTextToDate(date).addDays(days));
}

int solarYearOf(const QString& date)
{
    return date.left(4).toInt();
}

int solarMonthOf(const QString& date)
{
    return date.mid(5, 2).toInt();
}

int solarDayOf(const QString& date)
{
    return date.mid(8, 2).toInt();
}

QString solarMonthName(int month)
{
    static const QStringList names{"فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور",
                                   "مهر",     "آبان",     "آذر",   "دي",  "بهمن",  "اسفند"};
    return names.value(month - 1);
}

QString currentSolarDate()
{
    return DateTimeToSolarText(Clock::now());
}

QString currentTimeText()
{
    return Clock::now().time().toString(Qt::ISODate);
}

QString TLib::DateToStringDate(QDate date)
{
    static const QStringList weekdays{"يک شنبه", "دوشنبه", "سه\u200cشنبه", "چهارشنبه", "پنج\u200cشنبه", "جمعه", "شنبه"};
    int year = 0, month = 0, day = 0;
    if (!DateTimeToSolar(date, year, month, day))
        return "";
    return QString("%1 %2 %3 %4")
        .arg(weekdays[weekdayFromSunday(date) - 1])
        .arg(day)
        .arg(solarMonthName(month))
        .arg(year);
}

QString TLib::DayOfWeek(const QString& ShamsiDate)
{
    static const QStringList weekdays{"یکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه"};
    const QDate date = solarTextToDate(ShamsiDate);
    return ShamsiDate.size() == 10 && date.isValid() ? weekdays[weekdayFromSunday(date) - 1] : "";
}
