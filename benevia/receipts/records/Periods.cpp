#include "receipts/records/Periods.h"

#include "core/Failure.h"
#include "core/Text.h"

#include <QStringList>

namespace {

struct Schedule {
    int months;
    int firstCode;
    QStringList names; ///< As receipts print them.
};

const Schedule* scheduleOf(PeriodType type)
{
    using enum PeriodType;
    static const std::map<PeriodType, Schedule> schedules{
        {Monthly,
         {1,
          1,
          {"فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور", "مهر", "آبان", "آذر", "دي", "بهمن", "اسفند"}}},
        {TwoMonthly,
         {2, 21, {"فروردين و ارديبهشت", "خرداد و تير", "مرداد و شهريور", "مهر و آبان", "آذر و دي", "بهمن و اسفند"}}},
        {Quarterly, {3, 31, {"سه ماهه بهار", "سه ماهه تابستان", "سه ماهه پاییز", "سه ماهه زمستان"}}},
        {FourMonthly, {4, 41, {"چهار ماهه اول", "چهار ماهه دوم", "چهار ماهه سوم"}}},
        {SixMonthly, {6, 61, {"شش ماهه اول", "شش ماهه دوم"}}},
        {Yearly, {12, 99, {"سالانه"}}},
        {Miscellaneous, {1, miscellaneousPeriod, {"قبوض متفرقه"}}},
    };
    const auto found = schedules.find(type);
    return found == schedules.end() ? nullptr : &found->second;
}

} // namespace

std::vector<Period> periodsOf(PeriodType type)
{
    std::vector<Period> periods;
    if (const Schedule* schedule = scheduleOf(type)) {
        for (int code = schedule->firstCode; const QString& name : schedule->names)
            periods.push_back({code++, persianLetters(name)});
    }
    return periods;
}

QString periodText(PeriodType type, int code, int year)
{
    const Schedule* schedule = scheduleOf(type);
    if (!schedule || type == PeriodType::Miscellaneous)
        return "";
    if (type == PeriodType::Yearly)
        return "يكساله - " + QString::number(year);
    const QString name = schedule->names.value(code - schedule->firstCode);
    if (name.isEmpty() && type != PeriodType::Monthly)
        return "";
    return name + ' ' + QString::number(year);
}

Rials monthlyAmount(PeriodType type, Rials amount)
{
    const Schedule* schedule = scheduleOf(type);
    if (!schedule)
        throw Failure("نوع اشتراک نامعتبر است");
    return amount / schedule->months;
}
