#include "subscriptions/records/GhabzDesk.h"

#include "core/VRVar.h"
#include "db/UpdateAmong.h"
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
    const Sql printable = allOf({where, isPrintable()});
    db::Table rows;
    const Outcome counted = operation([&] {
        if (shows == PaperShows::EarlierPrints)
            rows = db::query(list(printable));
        // One statement: a receipt at a time would keep the window from painting through a large print.
        db::updateAmong("EshterakGhabz",
                        Sql("PrintNo = COALESCE(PrintNo, 0) + 1, PrintDate = ?, EshterakGhabzStateId = ?",
                            TodaySolarDate, EshterakGhabzState::Printed),
                        "EshterakGhabzId", keysOf(printable));
        if (shows == PaperShows::ThisPrint)
            rows = db::query(list(printable));
    });
    return counted ? std::optional(withAmountTexts(rows)) : std::nullopt;
}

Outcome correct(const db::Row& shown, const db::Edit& edit)
{
    using enum EshterakGhabzState;
    return unstamped.correct(shown, {Issued, Printed, Paid, PayLater}, edit, NotCorrectableText);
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
