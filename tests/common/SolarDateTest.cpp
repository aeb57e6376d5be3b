#include "core/Checks.h"
#include "core/Clock.h"
#include "core/Failure.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "support/Fixtures.h"

#include <unicode/ucal.h>

using enum CalendarKind;

using SolarDate = ProgramTest;

TEST_F(SolarDate, AgreesWithIcuOnEveryDayOfTwoCenturies)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer icu(ucal_open(u"UTC", -1, "@calendar=persian", UCAL_DEFAULT, &status));
    const auto field = [&](UCalendarDateFields which) { return ucal_get(icu.getAlias(), which, &status); };

    int days = 0;
    for (QDate date(1921, 3, 21);; date = date.addDays(1), ++days) {
        ucal_setMillis(icu.getAlias(), double(date.startOfDay(Qt::UTC).toMSecsSinceEpoch()), &status);
        const std::tuple expected(field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE));
        ASSERT_TRUE(U_SUCCESS(status));
        if (std::get<0>(expected) == 1500)
            break;

        int year = date.year(), month = date.month(), day = date.day();
        ASSERT_TRUE(GregorianToSolar(year, month, day));
        ASSERT_EQ(std::tuple(year, month, day), expected);
        ASSERT_TRUE(SolarToGregorian(year, month, day));
        ASSERT_EQ(QDate(year, month, day), date);
    }

    int validDays = 0;
    for (int year = 1300; year < 1500; ++year)
        validDays += SolarDayOfYear(Solar, year, 12, SolarDaysInMonth(Solar, year, 12));
    EXPECT_EQ(days, validDays);
}

TEST_F(SolarDate, FailedConversionsLeaveTheParts)
{
    int year = 1404, month = 12, day = 30;
    EXPECT_FALSE(SolarToGregorian(year, month, day));
    EXPECT_EQ(std::tuple(year, month, day), std::tuple(1404, 12, 30));
    EXPECT_EQ(GregorianTextToSolarText("0500-01-05"), "500/01/05");
    EXPECT_FALSE(SolarDayOfYearToDate(Solar, 366, 1404, month, day));
    EXPECT_FALSE(SolarDayOfYearToDate(Gregorian, 0, 2024, month, day));
    EXPECT_THROW(SolarDayOfWeek(false, 1404, 12, 30), Failure);
}

TEST_F(SolarDate, ReadsAndWritesTexts)
{
    int year = 0, month = 0, day = 0;
    for (const char* text : {"1403/1/5", "01403/01/05", "1403/12/30"})
        EXPECT_TRUE(ParseSolarDate(text, year, month, day)) << text;
    for (const char* text : {"", "1403/01", "1403-01-05", "1403/01/05 ", "1403//05", "1403/+1/05", "۱۴۰۳/01/05"})
        EXPECT_FALSE(ParseSolarDate(text, year, month, day)) << text;

    EXPECT_TRUE(isSolarDate("1499/01/05"));
    EXPECT_FALSE(isSolarDate("1403/1/5"));
    EXPECT_EQ(FormatSolarDate(Solar, 5, 1, 9), "0005/01/09");
    EXPECT_EQ(GregorianTextToSolarText("2024-01-05"), "1402/10/15");
    EXPECT_EQ(addSolarDays("1403/12/29", 2), "1404/01/01");
    EXPECT_EQ(addSolarDays("", 2), "");
    EXPECT_EQ(SolarDayOfWeek(false, 1403, 1, 1), 4);
    EXPECT_EQ(TLib::DayOfWeek("1403/01/01"), "چهارشنبه");
    EXPECT_EQ(TLib::DayOfWeek("1403/1/5"), "");
}

TEST_F(SolarDate, TheWorkingDateOutlastsMidnight)
{
    Clock::fix(QDateTime({2026, 12, 26}, {23, 59}));
    beginRun();
    Clock::fix(QDateTime({2026, 12, 27}, {0, 1, 2}));
    CurrentUserId = 3, CurrentUserFirstName = "علی", CurrentUserFamily = "راد", CurrentUserName = "ali";

    EXPECT_EQ(TodayLongText, "شنبه 5 دي 1405");
    EXPECT_EQ(currentSolarDate(), "1405/10/06");
    EXPECT_EQ(TLib::UserInfo(), "علی راد | ali | UserId:3 | " + ComputerNameText + " | 05/10/05 | 00:01:02");
}

TEST_F(SolarDate, CheckDateAcceptsRealDaysUpToToday)
{
    TodaySolarDate = "1405/10/05";
    const std::pair<const char*, QString> cases[] = {
        {"1405/10/05", "ACCEPTED"},
        {"1370/12/30", "ACCEPTED"},
        {"1405/10/06", "روز بايد بين 1 تا 5 باشد."},
        {"1405/11/01", "ماه بايد بين 1 تا 10 باشد."},
        {"1405/07/31", "روز بايد بين 1 تا 30 باشد."},
        {"1404/12/30", "روز بايد بين 1 تا 29 باشد."},
        {"1404/13/01", "ماه بايد بين 1 و 12 باشد."},
        {"1249/01/01", "سال بايد بين 1250 تا 1405 باشد."},
        {"    /  /  ", "سال بايد بين 1250 تا 1405 باشد."},
    };
    for (const auto& [date, answer] : cases)
        EXPECT_EQ(TLib::CheckDate(date), answer) << date;
}
