#include "boxes/records/GholakGhabzClass.h"

#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakLib.h"
#include "boxes/records/GholakPersonClass.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/PeriodicReceipts.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsQueue.h"

using enum GholakGhabzState;

namespace {

const ReceiptTable::States openStates{Issued, Printed, EmptyLater};
const ReceiptTable::States countableStates{Issued, Printed, Emptied, EmptyLater};

void postCount(const db::Row& receipt, Rials amount, const QString& date, const QString& comment)
{
    postToLedgers({.line = AccType::Gholak,
                   .receipt = receipt.number("GholakGhabzId"),
                   .group = receipt.number("GholakId"),
                   .donor = receipt.number("PersonId"),
                   .agent = receipt.number("MamorId"),
                   .amount = amount,
                   .date = date,
                   .year = solarYearOf(date),
                   .babat = "تخلیه قلک",
                   .comment = comment,
                   .editInfo = TLib::UserInfo()});
}

} // namespace

TGholakGhabz::TGholakGhabz(Id id)
{
    const db::Row row = table.find(id);
    fGhabzId = row.number("GholakGhabzId");
    fGholakId = row.number("GholakId");
    fPersonId = row.number("PersonId");
    fGholakGhabzStateId = row.as<State>("GholakGhabzStateId");
    fDel = row.flag("Del");
    fDate = row.text("Date");
    fYear = row.as<int>("Year");
    fMonthTypeId = row.as<int>("MonthTypeId");
    fTakhliehTypeId = row.number("GholakTakhliehTypeId");
    fAmount = row.number("Amount");
    fMamorId = row.number("MamorId");
    fStreetId = row.number("StreetId");
    fStreetRadif = qRound64(row.real("StreetRadif"));
    fName = row.text("Name");
    fFamily = row.text("Family");
    fAddress = row.text("Address");
    fTell = row.text("Tell");
    fMobile = row.text("Mobile");
    fBabat = row.text("Babat");
    fCmnt = row.text("Cmnt");
    fMatnId = row.number("MatnId");
    fPrintRadif = row.number("Radif");
    fPrintNo = row.number("PrintNo");
    fPrintDate = row.text("PrintDate");
    fTakhliehDate = row.text("TakhliehDate");
    fVosoolUserId = row.number("VosoolUserId");
    fShenasehPardakht = row.number("ShenasehPardakht");
}

TGholakGhabz TGholakGhabz::listedWith(Id id, Id MamorId)
{
    TGholakGhabz receipt(id);
    receipt.fMamorId = MamorId;
    return receipt;
}

Outcome TGholakGhabz::Takhlieh() const
{
    return table.changeState(fGhabzId, openStates, Emptied, {{"TakhliehDate", TodaySolarDate}});
}

Outcome TGholakGhabz::Ebtal() const
{
    return table.changeState(fGhabzId, openStates, Voided, {{"Amount", 0}, {"Del", true}, {"Cmnt", "ابطال قبض"}});
}

Outcome TGholakGhabz::Cancel() const
{
    return table.changeState(fGhabzId, openStates, Declined, {{"Amount", 0}, {"Cmnt", "انصراف"}});
}

Outcome TGholakGhabz::Shomaresh(Rials Amount, const QString& Date, const QString& Cmnt) const
{
    const bool recount = fGholakGhabzStateId == Counted;
    const ReceiptTable::States from = recount ? ReceiptTable::States{Counted} : countableStates;
    return table.guarded(fGhabzId, from, [&](const db::Row& stored) {
        if (!isSolarDate(Date))
            throw Refusal("تاریخ شمارش معتبر نیست");
        if (recount && stored.number("Amount") != fAmount)
            return false;
        if (stored.number("MamorId") != fMamorId)
            refuseForAnotherAgent(fGhabzId, stored.number("MamorId"), "شمارش نشد");

        db::Columns count{{"GholakGhabzStateId", Counted},
                          {"Amount", Amount},
                          {"ShomareshDate", Date},
                          {"VosoolUserId", CurrentUserId},
                          {"Cmnt", Cmnt}};
        if (!recount && stored.text("TakhliehDate").isEmpty())
            count.emplace_back("TakhliehDate", Date);
        table.update(fGhabzId, count);

        if (!recount) {
            postCount(stored, Amount, Date, Cmnt);
            retireIfSingleUse(fGholakId);
        } else if (Amount != fAmount) {
            removeFromLedgers(AccType::Gholak, fGhabzId);
            postCount(stored, Amount, Date, Cmnt);
        } else {
            return true; // the donor has been told of this amount
        }
        raiseSmsEvent("GholakGhabzAmount", fGhabzId);
        return true;
    });
}

int TGholakGhabz::moveToDonor(Id box, Id from, Id to)
{
    const int withdrawn = smsqueue::followDonor(
        {"Gholak", table.name},
        Sql("SELECT GholakGhabzId FROM GholakGhabz WHERE GholakId = ? AND PersonId = ?", box, from), from, to);
    const db::Row donor = db::find("Person", "PersonId", to);
    db::update(table.name,
               {{"PersonId", to}, {"Name", donor["Name"]}, {"Family", donor["Family"]}, {"EditInfo", TLib::UserInfo()}},
               Sql("GholakId = ? AND PersonId = ?", box, from));
    moveDonorLedger(AccType::Gholak, box, from, to);
    return withdrawn;
}

void TGholakGhabz::retireIfSingleUse(Id box)
{
    const Sql ofBox = equals("GholakId", box);
    if (!db::exists("Gholak JOIN GholakType USING (GholakTypeId)", allOf({ofBox, "YekbarMasraf = 1"})))
        return;
    db::update("Gholak", {{"GholakStateId", GholakState::Retired}}, ofBox);
    db::update("GholakPerson", {{"Hazf", true}, {"HazfDate", TodaySolarDate}}, allOf({ofBox, "Hazf = 0"}));
}

Outcome TGholakGhabz::TakhliehInFuture() const
{
    return table.changeState(fGhabzId, {Issued, Printed}, EmptyLater);
}

Outcome TGholakGhabz::Enteghal(Id NewMamorId) const
{
    return table.guarded(fGhabzId, {Issued, Printed, Declined}, [&](const db::Row& stored) {
        if (stored.number("MamorId") == NewMamorId)
            return false;
        table.update(fGhabzId, {{"MamorId", NewMamorId}});
        return true;
    });
}

Outcome TGholakGhabz::Return() const
{
    return table.guarded(fGhabzId, {}, [&](const db::Row& stored) {
        const auto back = [&](const char* comment, const db::Columns& columns) {
            table.update(fGhabzId, db::Columns{{"GholakGhabzStateId", Printed}, {"Cmnt", comment}} + columns);
            return true;
        };
        const db::Columns notEmptied{{"Amount", Value()}, {"TakhliehDate", Value()}};

        switch (stored.as<State>("GholakGhabzStateId")) {
        case Issued:
        case Printed:
            return true;
        case Emptied:
            return back("برگشت از حالت تخلیه شده", notEmptied);
        case EmptyLater:
            return back("برگشت از حالت تخلیه در آينده", {});
        case Voided:
            return !numbers.issuedAgain(stored) && back("برگشت از حالت ابطال قبض", {{"Del", false}});
        case Declined:
            return back("برگشت از حالت انصراف", {});
        case Counted:
            removeFromLedgers(AccType::Gholak, fGhabzId);
            return back("بازگشت از حالت شمارش شده", notEmptied);
        }
        return false;
    });
}

Outcome TGholakGhabz::ChangeStreet(Id NewStreetId) const
{
    return moveReceiptToStreet(table, fGhabzId, NewStreetId);
}

QString TGholakGhabz::fGholakGhabzState() const
{
    return NameOf{"GholakGhabzState", "GholakGhabzStateId", "GholakGhabzStateName"}.orMissing(fGholakGhabzStateId);
}

QString TGholakGhabz::fMonthTypeName() const
{
    return names::period(fMonthTypeId);
}

QString TGholakGhabz::fTakhliehType() const
{
    return names::emptyingSchedule.orMissing(fTakhliehTypeId);
}

QString TGholakGhabz::fMamor() const
{
    return names::agent.orMissing(fMamorId);
}

QString TGholakGhabz::fStreet() const
{
    return names::street.orMissing(fStreetId);
}

QString TGholakGhabz::fMatn() const
{
    return names::receiptText.orMissing(fMatnId);
}

QString TGholakGhabz::fTahvilGirandeh() const
{
    return TGholakPerson::activeOf(fGholakId).row().text("TahvilGirandeh");
}
