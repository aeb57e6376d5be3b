#include "core/Prompts.h"
#include "core/VRVar.h"
#include "receipts/records/PeriodicReceipts.h"
#include "receipts/records/Periods.h"
#include "sms/records/Projehsms.h"
#include "subscriptions/records/EshterakGhabzClass.h"

namespace {

/// What every receipt of a subscription is given besides its type and amount.
const db::Columns issued{
    {"EshterakGhabzStateId", EshterakGhabzState::Issued}, {"Cmnt", ""}, {"PrintDate", ""}, {"EditInfo", ""}};

void insertReceipt(const NewReceipt& receipt, const db::Row& subscription, const Value& type, Rials amount)
{
    db::insert("EshterakGhabz", receipt.columns(TEshterakGhabz::numbers, subscription) + issued +
                                    db::Columns{{"GhabzTypeId", type}, {"Amount", amount}, {"AmountCreate", amount}});
}

/// `periodText` for the type that the subscription has as the receipt is made.
Sql periodTextOfType(const QString& typeColumn, int period, int year)
{
    Sql text("CASE " + typeColumn);
    for (int type = int(PeriodType::Monthly); type <= int(PeriodType::Miscellaneous); ++type)
        text += Sql("WHEN " + QString::number(type) + " THEN ?", periodText(PeriodType(type), period, year));
    return text + "ELSE '' END";
}

/// The subscription's own columns of a receipt of its period, as it is now.
db::Expressions ownColumns(int period, int year)
{
    const Sql amount("COALESCE(Eshterak.Amount, 0)");
    return db::asExpressions(issued) +
           db::Expressions{{"GhabzTypeId", Sql("Eshterak.GhabzTypeId")},
                           {"Amount", amount},
                           {"AmountCreate", amount},
                           {"Babat", periodTextOfType("Eshterak.GhabzTypeId", period, year)}};
}

const QString newReceiptEvent = "EshterakNewGhabz";

/// The receipts of the period last issued: a run issues thousands of one period, each by the same statement.
const ReceiptsOfPeriod& receiptsOf(const ReceiptsOfPeriod::Terms& terms)
{
    static std::optional<ReceiptsOfPeriod> last;
    if (!last || last->terms() != terms)
        last.emplace(TEshterakGhabz::numbers, terms, ownColumns(terms.period, terms.year),
                     Sql("EshterakGhabzId, ?", smsEventSwitch(newReceiptEvent)), smsEventIsOff(newReceiptEvent));
    return *last;
}

/// Whether the last receipt made found `newReceiptEvent` switched on. It only chooses the way to make the next: each
/// receipt reads the switch in its own transaction.
bool newReceiptEventWasOn = false;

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

/// Why no receipt of the period was made, when a receipt stands in the wrong hands or the tenth was cancelled.
void explainUnissued(Id subscription, int year, int period, Id agent)
{
    const db::Row holder = holderOfNewReceipt(TEshterakGhabz::numbers, "Eshterak", subscription, year, period);
    if (!holder || holder.isNull("LatestId"))
        return;
    if (!holder.flag("LatestDel"))
        reportIfMisplaced(holder, agent);
    else
        TEshterakGhabz::numbers.reissued(holder.number("LatestId"));
}

} // namespace

Outcome TEshterakGhabz::InsertGhabz(const QString& GDate, int GMonthTypeId, int GYear, Id GEshterakId, Id GMatnId,
                                    Id GMamorId)
{
    const ReceiptsOfPeriod& receipts = receiptsOf({"Eshterak", GDate, GYear, GMonthTypeId, GMatnId, GMamorId});
    const QString complaint = "اشکال در ساخت قبض اشتراک " + QString::number(GEshterakId);
    // With the event off, as it mostly is, the receipt is committed with the one statement that makes it.
    if (!newReceiptEventWasOn) {
        const Outcome quiet = issueReceipt(complaint, [&](Transaction& transaction) {
            return receipts.insertCommitting(transaction, GEshterakId).has_value();
        });
        if (quiet != Outcome::Refused)
            return quiet;
    }
    return issueReceipt(complaint, [&] {
        const db::Row made = receipts.insert(GEshterakId);
        if (!made) {
            explainUnissued(GEshterakId, GYear, GMonthTypeId, GMamorId);
            return false;
        }
        newReceiptEventWasOn = made.flag("SmsEventOn");
        raiseSmsEvent(newReceiptEvent, made.number("EshterakGhabzId"), made);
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
