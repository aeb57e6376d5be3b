#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/PeriodicReceipts.h"
#include "receipts/records/Periods.h"
#include "sms/records/Projehsms.h"

namespace {

void insertReceipt(const NewReceipt& receipt, const db::Row& placement, Id donor, const db::Columns& more)
{
    db::insert("GholakGhabz", receipt.columns(TGholakGhabz::numbers, placement) + more +
                                  db::Columns{{"PersonId", donor}, {"EditInfo", TLib::UserInfo()}});
}

QString alreadyIssued(const db::Row& receipt, const db::Row& placement, Id agent)
{
    const QString made = "قبض قلک " + receipt.text("GholakId") + " قبلا ساخته شده است.";
    if (placement && receipt.number("StreetId") != placement.number("StreetId"))
        return made + '\n' + "مشترک این قبض تغییر خیابان داشته است.";
    if (receipt.number("MamorId") != agent)
        return made + '\n' + "مشترک این قبض تغییر مامور تخلیه داشته است.";
    return made;
}

} // namespace

Outcome TGholakGhabz::CreateGhabz(const QString& Date, int month, int Year, Id gholakId, Id PersonId, Id MatnId,
                                  Id MamorId)
{
    return issueReceipt("اشکال در ساخت قبض قلک " + QString::number(gholakId), [&] {
        const db::Row placement = TGholakPerson::activeOf(gholakId).row();
        const db::Row latest = numbers.latest(gholakId, Year, month);
        if (latest && !latest.flag("Del")) {
            showError(alreadyIssued(latest, placement, MamorId));
            return false;
        }
        const std::optional<Id> number =
            latest ? numbers.reissued(latest.number("GholakGhabzId")) : numbers.first(gholakId, Year, month);
        if (!placement || !number)
            return false;
        const int schedule = placement.as<int>("GholakTakhliehTypeId");
        if (schedule == 0)
            throw Refusal("زمان تخلیه این قلک مشخص نشده است.");

        insertReceipt({*number, Date, Year, month, MatnId, MamorId, Babat(month, schedule, Year)}, placement, PersonId,
                      {{"GholakGhabzStateId", State::Issued}, {"GholakTakhliehTypeId", schedule}});
        return true;
    });
}

Outcome TGholakGhabz::CreateGhabzMoredi(const QString& Date, int Year, Id gholakId, Id PersonId, Id MatnId, Id MamorId,
                                        Rials Amount, const QString& Babat)
{
    return issueReceipt("اشکال در ساخت قبض متفرقه قلک " + QString::number(gholakId), [&] {
        const db::Row placement = TGholakPerson::activeOf(gholakId).row();
        const std::optional<Id> number = numbers.nextMiscellaneous(gholakId, Year);
        if (!placement || !number)
            return false;

        insertReceipt({*number, Date, Year, miscellaneousPeriod, MatnId, MamorId, Babat}, placement, PersonId,
                      {{"GholakGhabzStateId", State::Counted},
                       {"GholakTakhliehTypeId", PeriodType::Miscellaneous},
                       {"Amount", Amount},
                       {"TakhliehDate", Date},
                       {"ShomareshDate", Date},
                       {"VosoolUserId", CurrentUserId}});
        postToLedgers({.line = AccType::Gholak,
                       .receipt = *number,
                       .group = gholakId,
                       .donor = placement.number("PersonId"),
                       .agent = MamorId,
                       .amount = Amount,
                       .date = Date,
                       .year = Year,
                       .babat = Babat,
                       .editInfo = TLib::UserInfo()});
        retireIfSingleUse(gholakId);
        raiseSmsEvent("GholakGabzMoredi", *number);
        return true;
    });
}

Id TGholakGhabz::NewGholakGhabzRadif(int ThisYear)
{
    return numbers.nextSerial(ThisYear);
}

QString TGholakGhabz::Babat(int mah, int doreh, int sal)
{
    return periodText(PeriodType(doreh), mah, sal);
}
