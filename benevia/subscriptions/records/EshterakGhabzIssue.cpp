#include "core/Prompts.h"
#include "core/VRVar.h"
#include "receipts/records/PeriodicReceipts.h"
#include "receipts/records/Periods.h"
#include "sms/records/Projehsms.h"
#include "subscriptions/records/EshterakGhabzClass.h"

namespace {

void insertReceipt(const NewReceipt& receipt, const db::Row& subscription, const Value& type, Rials amount)
{
    db::insert("EshterakGhabz", receipt.columns(TEshterakGhabz::numbers, subscription) +
                                    db::Columns{{"EshterakGhabzStateId", EshterakGhabzState::Issued},
                                                {"GhabzTypeId", type},
                                                {"Amount", amount},
                                                {"AmountCreate", amount},
                                                {"Cmnt", ""},
                                                {"PrintDate", ""},
                                                {"EditInfo", ""}});
}

/// A receipt that exists is passed over in silence, unless it is now in the wrong hands. `subscription` brings its
/// latest receipt along.
void reportIfMisplaced(const db::Row& subscription, Id agent)
{
    const QString made = "قبض اشتراک " + subscription.text("EshterakId") + "قبلا ساخته شده است." + '\n';
    if (subscription.number("LatestStreetId") != subscription.number("StreetId"))
        showError(made + "مشترک این قبض تغییر خیابان داشته است.");
    else if (subscription.number("LatestMamorId") != agent)
        showError(made + "مشترک این قبض تغییر مامور وصول داشته است.");
}

} // namespace

Outcome TEshterakGhabz::InsertGhabz(const QString& GDate, int GMonthTypeId, int GYear, Id GEshterakId, Id GMatnId,
                                    Id GMamorId)
{
    return issueReceipt("اشکال در ساخت قبض اشتراک " + QString::number(GEshterakId), [&] {
        const db::Row subscription = holderOfNewReceipt(numbers, "Eshterak", GEshterakId, GYear, GMonthTypeId);
        if (!subscription)
            return false;
        const bool issued = !subscription.isNull("LatestId");
        if (issued && !subscription.flag("LatestDel")) {
            reportIfMisplaced(subscription, GMamorId);
            return false;
        }
        const std::optional<Id> number = issued ? numbers.reissued(subscription.number("LatestId"))
                                                : numbers.first(GEshterakId, GYear, GMonthTypeId);
        if (!number)
            return false;

        const QString babat = periodText(subscription.as<PeriodType>("GhabzTypeId"), GMonthTypeId, GYear);
        insertReceipt({*number, GDate, GYear, GMonthTypeId, GMatnId, GMamorId, babat}, subscription,
                      subscription["GhabzTypeId"], subscription.number("Amount"));
        raiseSmsEvent("EshterakNewGhabz", *number);
        return true;
    });
}

Outcome TEshterakGhabz::InsertGhabzMoredi(const QString& GDate, int GYear, Id GEshterakId, Id GMatnId, Id GMamorId,
                                          Rials GAmount, const QString& GBabat)
{
    return issueReceipt("اشکال در ساخت قبض متفرقه مشترک " + QString::number(GEshterakId), [&] {
        const db::Row subscription = holderOfNewReceipt(numbers, "Eshterak", GEshterakId, GYear);
        const std::optional<Id> number = numbers.nextMiscellaneous(GEshterakId, GYear);
        if (!subscription || !number)
            return false;

        insertReceipt({*number, GDate, GYear, miscellaneousPeriod, GMatnId, GMamorId, GBabat}, subscription,
                      PeriodType::Miscellaneous, GAmount);
        raiseSmsEvent("EshterakNewGhabzMoredi", *number);
        return true;
    });
}

Id TEshterakGhabz::NewGhabzRadif(int ThisYear)
{
    return numbers.nextSerial(ThisYear);
}
