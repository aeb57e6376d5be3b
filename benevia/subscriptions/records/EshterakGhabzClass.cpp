#include "subscriptions/records/EshterakGhabzClass.h"

#include "core/VRVar.h"
#include "donors/records/Names.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/PeriodicReceipts.h"
#include "sms/records/Projehsms.h"

using enum EshterakGhabzState;

namespace {

const ReceiptTable::States openStates{Issued, Printed, PayLater};

/// While a receipt is declined or cancelled, its amount is the last word of its comment.
db::Columns setAside(const db::Row& receipt, EshterakGhabzState state, const QString& comment)
{
    return {{"EshterakGhabzStateId", state},
            {"Amount", 0},
            {"Cmnt", QString(comment + QString::number(receipt.number("Amount")))}};
}

/// The payment of a receipt, and what it brings back for its ledgers and its message, the same for every receipt of a
/// batch: written once for each branch, within a transaction, where `withFirstValues` puts in each receipt's own.
const Sql& paymentStatement()
{
    static std::map<int, Sql> written;
    if (const auto known = written.find(CurrentBranchId); known != written.end())
        return known->second;
    const QString blank;
    Sql statement(
        "UPDATE EshterakGhabz SET EditInfo = ?, VosoolDate = ?, PardakhtTypeId = ?, VosoolUserId = ?, Cmnt = ?,"
        " EshterakGhabzStateId = ? WHERE EshterakGhabzId = ? AND COALESCE(MamorId, 0) = ?"
        " AND EshterakGhabzStateId IN (?) RETURNING EshterakId, Amount, Year, (SELECT PersonId FROM Eshterak"
        " WHERE Eshterak.EshterakId = EshterakGhabz.EshterakId) AS PersonId, ?, ?",
        blank, blank, Id(0), Id(0), blank, Paid, Id(0), Id(0), listOf(openStates), ledgerKeyColumns(),
        smsEventSwitch("EshterakGhabzPardakht"));
    return written.emplace(CurrentBranchId, std::move(statement)).first->second;
}

} // namespace

TEshterakGhabz::TEshterakGhabz(Id id)
{
    const db::Row row =
        db::queryRow(Sql("SELECT EshterakGhabz.*, PersonId, EhdaKonandeh"
                         " FROM EshterakGhabz JOIN Eshterak USING (EshterakId) WHERE EshterakGhabzId = ?",
                         id));
    GhabzId = row.number("EshterakGhabzId");
    EshterakId = row.number("EshterakId");
    PersonId = row.number("PersonId");
    Ehdakonandeh = row.text("EhdaKonandeh");
    GhabzStateId = row.as<State>("EshterakGhabzStateId");
    Del = row.flag("Del");
    Date = row.text("Date");
    Year = row.as<int>("Year");
    MonthTypeId = row.as<int>("MonthTypeId");
    GhabzTypeId = row.number("GhabzTypeId");
    Amount = row.number("Amount");
    MamorId = row.number("MamorId");
    StreetId = row.number("StreetId");
    StreetRadif = qRound64(row.real("StreetRadif"));
    Name = row.text("Name");
    Family = row.text("Family");
    Address = row.text("Address");
    Tell = row.text("Tell");
    Mobile = row.text("Mobile");
    Babat = row.text("Babat");
    Cmnt = row.text("Cmnt");
    MatnId = row.number("MatnId");
    PrintRadif = row.number("Radif");
    PrintNo = row.number("PrintNo");
    PrintDate = row.text("PrintDate");
    PardakhtTypeId = row.number("PardakhtTypeId");
    VosoolUserId = row.number("VosoolUserId");
    ShenasehPardakht = row.number("ShenasehPardakht");
}

Rials TEshterakGhabz::CutAmountStr(const QString& str)
{
    return str.section(' ', -1).toLongLong();
}

Outcome TEshterakGhabz::PardakhtGhabz(const Payment& payment) const
{
    return payAsListed(GhabzId, MamorId, payment);
}

Outcome TEshterakGhabz::payAsListed(Id receipt, Id agent, const Payment& payment)
{
    return operation([&]() -> Outcome {
        // One statement pays it and reads what the ledgers and the message take, the subscription's donor among it: a
        // batch makes a transaction for each receipt.
        const db::Row paid = db::query(paymentStatement().withFirstValues(
            {TLib::UserInfo(), payment.PardakhtDate, nullIfZero(payment.PardakhtTypeId), payment.VosoolUserId,
             payment.PardakhtCmnt, Paid, receipt, agent}))[0];
        if (!paid) {
            const db::Row stored = table.find(receipt);
            if (stored && std::ranges::count(openStates, stored["EshterakGhabzStateId"]) > 0)
                refuseForAnotherAgent(receipt, stored.number("MamorId"));
            return Outcome::Refused;
        }
        postToLedgers({.line = AccType::Eshterak,
                       .receipt = receipt,
                       .group = paid.number("EshterakId"),
                       .donor = paid.number("PersonId"),
                       .agent = agent,
                       .amount = paid.number("Amount"),
                       .date = TodaySolarDate,
                       .year = int(paid.number("Year")),
                       .babat = "پرداخت قبض اشتراك ماهانه",
                       .comment = payment.PardakhtCmnt,
                       .editInfo = ""},
                      paid);
        raiseSmsEvent("EshterakGhabzPardakht", receipt, paid);
        return Outcome::Done;
    });
}

Outcome TEshterakGhabz::NoPardakhtGhabz() const
{
    return table.guarded(GhabzId, openStates, [&](const db::Row& stored) {
        table.update(GhabzId, setAside(stored, Declined, "انصراف از پرداخت - مبلغ قبض ") +
                                  db::Columns{{"VosoolDate", TodaySolarDate}});
        return true;
    });
}

Outcome TEshterakGhabz::EbtalGhabz() const
{
    return table.guarded(GhabzId, openStates, [&](const db::Row& stored) {
        table.update(GhabzId, setAside(stored, Cancelled, "ابطال قبض - مبلغ قبض ") +
                                  db::Columns{{"Del", true}, {"EbtalDate", TodaySolarDate}});
        return true;
    });
}

Outcome TEshterakGhabz::EnteghalGhabz(Id NewMamorId) const
{
    return table.guarded(GhabzId, openStates, [&](const db::Row& stored) {
        if (stored.number("MamorId") == NewMamorId)
            return false;
        const QString comment = TodaySolarDate + ":" + " انتقال قبض از " + names::agent.orMissing(stored["MamorId"]) +
                                " به " + names::agent.orMissing(NewMamorId);
        table.update(GhabzId, {{"MamorId", NewMamorId}, {"Cmnt", comment}});
        return true;
    });
}

Outcome TEshterakGhabz::PayFutureGhabz() const
{
    return table.changeState(GhabzId, {Issued, Printed}, PayLater);
}

Outcome TEshterakGhabz::ReturnGhabz() const
{
    return table.guarded(GhabzId, {}, [&](const db::Row& stored) {
        const auto back = [&](const char* comment, const db::Columns& columns) {
            table.update(GhabzId, db::Columns{{"EshterakGhabzStateId", Printed}, {"Cmnt", comment}} + columns);
            return true;
        };
        const Rials amount = CutAmountStr(stored.text("Cmnt"));

        switch (stored.as<State>("EshterakGhabzStateId")) {
        case Issued:
        case Printed:
            return true;
        case PayLater:
            return back("برگشت از حالت پرداخت در آينده ", {});
        case Declined:
            return amount != 0 && back("برگشت از حالت انصراف از پرداخت ", {{"Amount", amount}, {"VosoolDate", "0"}});
        case Cancelled:
            return amount != 0 && !numbers.issuedAgain(stored) &&
                   back("برگشت از حالت ابطال قبض ", {{"Amount", amount}, {"VosoolDate", "0"}, {"Del", false}});
        case Paid:
            removeFromLedgers(AccType::Eshterak, GhabzId);
            return back("بازگشت از حالت پرداخت شده", {{"VosoolDate", "0"}, {"PardakhtTypeId", Value()}});
        }
        return false;
    });
}

Outcome TEshterakGhabz::ChangeStreet(Id NewStreetId) const
{
    return moveReceiptToStreet(table, GhabzId, NewStreetId);
}

QString TEshterakGhabz::GhabzState() const
{
    return NameOf{"EshterakGhabzState", "EshterakGhabzStateId", "EshterakGhabzStateName"}.orMissing(GhabzStateId);
}

QString TEshterakGhabz::MonthType() const
{
    const QString name = names::period(MonthTypeId);
    return name.isEmpty() ? "نامشخص" : name;
}

QString TEshterakGhabz::GhabzType() const
{
    return names::periodType.orMissing(GhabzTypeId);
}

QString TEshterakGhabz::Mamor() const
{
    return names::agent.orMissing(MamorId);
}

QString TEshterakGhabz::Street() const
{
    return names::street.orMissing(StreetId);
}

QString TEshterakGhabz::Matn() const
{
    return names::receiptText.orMissing(MatnId);
}

QString TEshterakGhabz::PardakhtType() const
{
    return names::paymentMethod.orMissing(PardakhtTypeId);
}
