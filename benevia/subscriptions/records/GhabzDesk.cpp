#include "subscriptions/records/GhabzDesk.h"

#include "receipts/records/PeriodicReceipts.h"
#include "sms/records/Projehsms.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzQueries.h"

namespace ghabz {
namespace {

constexpr ReceiptTable unstamped{TEshterakGhabz::table.name};

} // namespace

std::optional<db::Table> countPrints(const Sql& where, PaperShows shows)
{
    const Sql printable = list(allOf({where, isPrintable()}));
    db::Table rows;
    const Outcome counted = operation([&] {
        rows = db::query(printable);
        for (const db::Row& receipt : rows) {
            unstamped.update(receipt.number("EshterakGhabzId"),
                             printedOnceMore(receipt) +
                                 db::Columns{{"EshterakGhabzStateId", EshterakGhabzState::Printed}});
        }
        if (shows == PaperShows::ThisPrint)
            rows = db::query(printable);
    });
    return counted ? std::optional(withAmountTexts(rows)) : std::nullopt;
}

Outcome correct(Id receipt, const db::Columns& corrections)
{
    using enum EshterakGhabzState;
    return unstamped.guarded(receipt, {Issued, Printed, Paid, PayLater}, [&](const db::Row&) {
        if (!corrections.empty())
            unstamped.update(receipt, corrections);
        return true;
    });
}

SmsResult announce(Id receipt, bool sendAtOnce)
{
    return Tprojehsms::sendsmsAuto("EshterakNewGhabz", receipt, true, true, sendAtOnce);
}

bool isOnItsWay(SmsResult result)
{
    return result == SmsResult::Queued || result == SmsResult::Sent;
}

} // namespace ghabz
