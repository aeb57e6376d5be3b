#include "receipts/records/PeriodValues.h"

#include "support/Fixtures.h"

using enum PeriodType;

TEST(Periods, ReceiptsSayWhatTheyAreFor)
{
    const std::tuple<PeriodType, int, QString> cases[]{
        {Monthly, 7, "مهر 1403"},
        {Monthly, 21, " 1403"},
        {TwoMonthly, 25, "آذر و دي 1403"},
        {TwoMonthly, 1, ""},
        {Quarterly, 33, "سه ماهه پاییز 1403"},
        {FourMonthly, 41, "چهار ماهه اول 1403"},
        {SixMonthly, 62, "شش ماهه دوم 1403"},
        {Yearly, 3, "يكساله - 1403"},
        {Miscellaneous, 90, ""},
    };
    for (const auto& [type, code, text] : cases)
        EXPECT_EQ(periodText(type, code, 1403), text);
}

TEST(Periods, AnAmountIsTakenByTheMonthAlikeEverywhere)
{
    struct Case {
        int type;
        Rials amount;
        Value yearly, monthly;
    };
    // A twelfth of the yearly value, a half rial going to the even one; a miscellaneous amount counts once a year.
    const Case cases[]{
        {1, 1'000'001, 12'000'012, 1'000'001},
        {2, 1'000'001, 6'000'006, 500'000},
        {3, 1'000'001, 4'000'004, 333'334},
        {4, 1'000'001, 3'000'003, 250'000},
        {5, 1'000'001, 2'000'002, 166'667},
        {6, 1'000'001, 1'000'001, 83'333},
        {7, 1'200'006, 1'200'006, 100'000},
        {0, 1'000, {}, {}},
        {8, 1'000, {}, {}},
        {-1, 1'000, {}, {}},
    };
    for (const auto& [type, amount, yearly, monthly] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(yearlyValue(type, amount), yearly);
        EXPECT_EQ(monthlyValue(type, amount), monthly);
        if (monthly.isNull())
            EXPECT_THROW(monthlyAmount(PeriodType(type), amount), Failure);
        else
            EXPECT_EQ(monthlyAmount(PeriodType(type), amount), monthly.number());
    }
}

using PeriodRows = DatabaseTest;

TEST_F(PeriodRows, ListsAgreeWithTheStoredPeriods)
{
    for (int type = 0; type <= 8; ++type) {
        QStringList listed;
        for (const Period& period : periodsOf(PeriodType(type)))
            listed << QString::number(period.code) + '|' + period.name;
        EXPECT_EQ(listed,
                  rows(Sql("SELECT MonthTypeId, MonthTypeName FROM MonthType WHERE GhabzTypeId = ? ORDER BY 1", type)));
    }
}
