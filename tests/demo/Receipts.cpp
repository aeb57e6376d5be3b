#include "demo/Receipts.h"

#include "core/SolarUtl.h"
#include "demo/Demo.h"

namespace demo {
namespace {

Id paymentIdentifier(Id receipt)
{
    return 100'000 + receipt % 899'999 * 7'919 % 899'999;
}

QString tableOf(AccType line)
{
    return line == AccType::Cash ? "Cash" : line == AccType::Order ? "OrderGhabz" : "ZebhGhabz";
}

} // namespace

Id DatedPeriod::receiptNumber(Id owner, int digits) const
{
    return QString::asprintf("%d%02d%0*lld0", year, code, digits, owner).toLongLong();
}

QString DatedPeriod::day(int days) const
{
    return std::min(addSolarDays(firstDay, days), daysAgo(0));
}

DatedPeriod periodsAgo(PeriodType type, int count)
{
    const std::vector<Period> periods = periodsOf(type);
    const int months = 12 / periods.size();
    const QString today = daysAgo(0);
    const int month = solarYearOf(today) * 12 + solarMonthOf(today) - 1 - count * months;
    const int year = month / 12;
    const int index = month % 12 / months;
    const int code = periods[index].code;
    return {.year = year,
            .code = code,
            .firstDay = FormatSolarDate(CalendarKind::Solar, year, index * months + 1, 1),
            .wording = periodText(type, code, year)};
}

db::Columns periodicReceipt(Id number, const DatedPeriod& period, const Donor& giver, int serial)
{
    return madeOn(period.firstDay) + db::Columns{
                                         {"Year", period.year},
                                         {"MonthTypeId", period.code},
                                         {"Radif", serial},
                                         {"Date", period.firstDay},
                                         {"Babat", period.wording},
                                         {"MatnId", 1},
                                         {"StreetId", giver.street.id},
                                         {"StreetRadif", giver.placeOnRoute},
                                         {"Name", giver.name},
                                         {"Family", giver.family},
                                         {"Address", giver.address},
                                         {"Mobile", giver.mobile},
                                         {"Tell", giver.phone},
                                         {"ShenasehPardakht", paymentIdentifier(number)},
                                     };
}

void insertReceipt(AccType line, const OfficeReceipt& receipt, Rials amount, const QString& purpose,
                   const db::Columns& particular)
{
    const QString table = tableOf(line);
    const Donor giver = donor(receipt.donor);
    const QString date = daysAgo(receipt.age);
    const Id serial = receipt.id / 100;
    const Id user = serial % 4 == 0 ? clerkUser : sampleUser;
    const bool paid = receipt.state == State::Paid;
    const bool cancelled = receipt.state == State::Cancelled;

    db::insert(table, madeOn(date) + particular +
                          db::Columns{
                              {table + "Id", receipt.id},
                              {table + "No", 1'000 + serial},
                              {table + "StateId", receipt.state},
                              {"BranchId", 1},
                              {"PersonId", giver.id},
                              {"Tell", giver.phone},
                              {"Mobile", giver.mobile},
                              {"Address", giver.address},
                              {"Date", date},
                              {"Year", solarYearOf(date)},
                              {"Amount", cancelled ? 0 : amount},
                              {"AmountCreate", amount},
                              {"Babat", purpose},
                              {"MamorId", nullIfZero(receipt.agent)},
                              {"Peyk", receipt.agent != 0},
                              {"UserId", user},
                              {"ShenasehPardakht", paymentIdentifier(receipt.id * static_cast<int>(line))},
                              {"PrintNo", paid ? 1 : 0},
                              {"PrintDate", paid ? date : none},
                              {"VosoolDate", paid ? date : none},
                              {"VosoolUserId", paid ? user : none},
                              {"PardakhtTypeId", paid ? serial % 3 + 1 : none},
                              {"EbtalDate", cancelled ? date : none},
                          });
    if (paid)
        postToLedgers({line, receipt.id, std::nullopt, giver.id,
                       receipt.agent ? std::optional(receipt.agent) : std::nullopt, amount, date, solarYearOf(date),
                       purpose});
}

} // namespace demo
