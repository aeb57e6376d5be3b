#pragma once

#include <QDateTime>
#include <QString>

// Every date that is stored or shown is a Solar Hijri text, yyyy/mm/dd. Such texts compare and sort as dates do.

enum class CalendarKind { Solar, Gregorian };

bool SolarIsLeapYear(CalendarKind kind, int year);
/// 0 for a month or a year that does not exist.
int SolarDaysInMonth(CalendarKind kind, int year, int month);
bool SolarIsValidDate(CalendarKind kind, int year, int month, int day);
/// 1 for the first day of the year, 0 for an invalid date.
int SolarDayOfYear(CalendarKind kind, int year, int month, int day);
bool SolarDayOfYearToDate(CalendarKind kind, int dayOfYear, int year, int& month, int& day);

/// The conversions work in place, and leave the parts alone when they fail.
bool GregorianToSolar(int& year, int& month, int& day);
bool SolarToGregorian(int& year, int& month, int& day);
bool DateTimeToSolar(QDate date, int& year, int& month, int& day);

/// 1 is Sunday and 7 Saturday. Throws for an invalid date.
int SolarDayOfWeek(bool today, int year, int month, int day);

/// Empty for an invalid date.
QString FormatSolarDate(CalendarKind kind, int year, int month, int day);
QString DateTimeToSolarText(QDate date);
QString DateTimeToSolarText(const QDateTime& moment);
/// Reads y/m/d, with any number of digits in each part.
bool ParseSolarDate(const QString& text, int& year, int& month, int& day);
/// From yyyy-mm-dd with any separators; a date that cannot be converted keeps its parts.
QString GregorianTextToSolarText(const QString& text);
/// Whether the trimmed text is one or more of the digits 0 to 9.
bool IsDigitsOnly(const QString& text);

/// Whether the text is a real day, past or future, written in full as yyyy/mm/dd.
bool isSolarDate(const QString& text);
/// The day that a Solar text names; invalid if it names none.
QDate solarTextToDate(const QString& text);
/// Empty if the text names no day.
QString addSolarDays(const QString& date, int days);
int solarYearOf(const QString& date);
int solarMonthOf(const QString& date);
int solarDayOf(const QString& date);
/// Empty outside 1 to 12.
QString solarMonthName(int month);

/// Today by the clock. The working date of the run is `TodaySolarDate`.
QString currentSolarDate();
/// The time of day by the clock, hh:mm:ss.
QString currentTimeText();

namespace TLib {

/// Weekday, day, month and year in words.
QString DateToStringDate(QDate date);
/// The weekday's name; empty unless the text is a full Solar date.
QString DayOfWeek(const QString& ShamsiDate);

} // namespace TLib
