#include "receipts/records/Periods.h"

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
