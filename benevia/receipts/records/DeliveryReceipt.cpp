#include "receipts/records/DeliveryReceipt.h"

#include "core/VRVar.h"
#include "donors/records/Donors.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/ReceiptNumbers.h"
#include "sms/records/Projehsms.h"

using enum DeliveryState;

namespace {

/// The ledgers take the receipt's date and comment, not the payment's.
LedgerEntry ledgerEntryOf(const DeliveryLine& line, const db::Row& receipt)
{
    const Id agent = receipt.number("MamorId");
    return {.line = line.accType,
            .receipt = receipt.number(line.keyColumn()),
            .donor = receipt.number("PersonId"),
            .agent = agent != 0 ? std::optional(agent) : std::nullopt,
            .amount = receipt.number("Amount"),
            .date = receipt.text("Date"),
            .year = int(receipt.number("Year")),
            .babat = receipt.text("Babat"),
            .comment = receipt.text("Cmnt")};
}

void announceIssue(const DeliveryLine& line, const db::Row& receipt)
{
    const Id key = receipt.number(line.keyColumn());
    const QString event = line.issueEvent(receipt);
    if (line.announcesIssue) {
        Transaction::whenCommitted([=] {
            inform("قبض قطعی شد");
            Tprojehsms::sendsmsAuto(event, key, /*AutoSend*/ false, /*templateactive*/ false, DirectSMSAutoSend);
        });
    } else {
        raiseSmsEvent(event, key);
    }
    if (!line.itemIssueEvent.isEmpty()) {
        for (const Id item : line.itemsOf(key))
            raiseSmsEvent(line.itemIssueEvent, item);
    }
}

} // namespace

DeliveryReceipt::DeliveryReceipt(const DeliveryLine& line, Id id)
    : EntryRecord(line.table.name, id, line.loadFailureText), line_(&line)
{
    readFields();
}

void DeliveryReceipt::readFields()
{
    const db::Row& row = stored();
    GhabzNo = row.number(line_->numberColumn());
    PersonId = row.number("PersonId");
    Date = row.text("Date");
    Year = int(row.number("Year"));
    Amount = row.number("Amount");
    AmountCreate = row.number("AmountCreate");
    Number = row.number("Number");
    Babat = row.text("Babat");
    Cmnt = row.text("Cmnt");
    Tell = row.text("Tell");
    Mobile = row.text("Mobile");
    Address = row.text("Address");
    Peyk = row.flag("Peyk");
    MamorId = row.number("MamorId");
}

db::Columns DeliveryReceipt::fieldColumns(Id number) const
{
    const auto text = [&](const QString& value) { return line_->storesEmptyTexts ? Value(value) : nullIfEmpty(value); };
    return db::Columns{{line_->numberColumn(), number},
                       {"PersonId", PersonId},
                       {"Date", Date},
                       {"Year", Year},
                       {"Amount", Amount},
                       {"AmountCreate", AmountCreate},
                       {"Babat", text(Babat)},
                       {"Cmnt", text(Cmnt)},
                       {"Tell", text(Tell)},
                       {"Mobile", text(Mobile)},
                       {"Address", text(Address)},
                       {"Peyk", Peyk},
                       {"MamorId", nullIfZero(MamorId)}};
}

db::FieldNames DeliveryReceipt::fieldNames() const
{
    db::FieldNames names{{line_->numberColumn(), "شماره قبض"},
                         {"PersonId", "دهشمند"},
                         {"Date", "تاریخ"},
                         {"Year", "سال"},
                         {"Amount", "مبلغ"},
                         {"AmountCreate", "مبلغ"},
                         {"Number", "تعداد"},
                         {"Babat", "بابت"},
                         {"Cmnt", "توضیحات"},
                         {"Tell", "تلفن تماس"},
                         {"Mobile", "تلفن همراه"},
                         {"Address", "آدرس"},
                         {"Peyk", "ارسال پیک"},
                         {"MamorId", "مامور"}};
    names.merge(ownFieldNames());
    return names;
}

Outcome DeliveryReceipt::act(const std::function<Outcome(const db::Row&)>& body)
{
    const Outcome outcome = change(body);
    if (outcome)
        readFields();
    return outcome;
}

void DeliveryReceipt::moveTo(DeliveryState state, const db::Columns& columns) const
{
    update(db::Columns{{line_->stateColumn(), state}} + columns);
}

Outcome DeliveryReceipt::saveChanges()
{
    return act([&](const db::Row& current) -> Outcome {
        if (current && !line_->acceptsEdits(current))
            return Outcome::Refused;
        const Id number = GhabzNo != 0 ? GhabzNo : line_->nextNumber();
        const bool renumbered = number != stored().number(line_->numberColumn());
        if (renumbered && number != current.number(line_->numberColumn()) && line_->isNumberTaken(number))
            return refuse("قبضی با شماره وارد شده وجود دارد لطفا شماره دیگری وارد کنید");

        db::Columns entered = fieldColumns(number) + prepareSave();
        const db::Columns derived = derivedColumns();
        std::erase_if(entered, [&](const auto& column) {
            return std::ranges::any_of(derived, [&](const auto& taken) { return taken.first == column.first; });
        });
        const db::Columns written = current ? editsAmong(current, entered, fieldNames()) + db::unlike(current, derived)
                                            : entered + derived +
                                                  db::Columns{{line_->stateColumn(), Draft},
                                                              {"UserId", nullIfZero(CurrentUserId)},
                                                              {"PrintNo", 0},
                                                              {"ShenasehPardakht", newPaymentIdentifier()}};
        if (std::ranges::any_of(written, [](const auto& column) { return column.first == "PersonId"; }))
            donors::require(PersonId);
        store(written);
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::saveNote(const db::Edit& note)
{
    return act([&](const db::Row& current) {
        if (const db::Columns edits = db::editsSince(current, note); !edits.empty())
            update(edits);
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::PrintGhabz()
{
    return act([&](const db::Row& current) {
        update({{"PrintNo", current.number("PrintNo") + 1}, {"PrintDate", TodaySolarDate}});
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::LockGhabz()
{
    return act([&](const db::Row& current) -> Outcome {
        if (stateOf(current) != Draft)
            return refuse("فقط قبوض پیش نویس را می توان قطعی کرد");
        moveTo(InCollection);
        announceIssue(*line_, current);
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::PaidGhabz(const Payment& payment)
{
    return act([&](const db::Row& current) -> Outcome {
        if (stateOf(current) != InCollection && stateOf(current) != Draft)
            return refuse("فقط قبوض درحال وصول را می توان پرداخت کرد");
        if (current.number("MamorId") != stored().number("MamorId"))
            return refuse(movedToAnotherAgentText(id(), current.number("MamorId")));
        moveTo(Paid, {{"PardakhtTypeId", nullIfZero(payment.PardakhtTypeId)},
                      {"PardakhtCmnt", payment.PardakhtCmnt},
                      {"VosoolUserId", payment.VosoolUserId},
                      {"VosoolDate", payment.PardakhtDate}});
        postToLedgers(ledgerEntryOf(*line_, current));
        raiseSmsEvent(line_->paidEvent, id());
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::ReturnGhabz()
{
    return act([&](const db::Row& current) -> Outcome {
        if (stateOf(current) != Paid)
            return refuse("فقط قبوض وصول شده را می توان به درحال وصول برگرداند");
        moveTo(InCollection, {{"PardakhtTypeId", Value()}, {"PardakhtCmnt", ""}, {"VosoolDate", ""}});
        removeFromLedgers(line_->accType, id());
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::EbtalGhabz()
{
    return act([&](const db::Row& current) -> Outcome {
        if (stateOf(current) == Paid)
            return refuse("قبوض وصول شده را نمی توان باطل کرد");
        if (stateOf(current) != InCollection && stateOf(current) != Draft)
            return refuse("این قبض قبلا باطل شده است", VRMsgType::Information);
        moveTo(Cancelled, {{"Amount", 0}, {"VosoolDate", Value()}, {"EbtalDate", TodaySolarDate}});
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::EnteghalGhabz(Id agent)
{
    return act([&](const db::Row& current) -> Outcome {
        if (stateOf(current) != InCollection)
            return refuse("فقط قبوض درحال وصول را می توان به مامور انتقال داد");
        update({{"MamorId", nullIfZero(agent)}});
        return Outcome::Done;
    });
}

Outcome DeliveryReceipt::remove()
{
    return act([&](const db::Row&) {
        removeFromLedgers(line_->accType, id());
        if (!line_->itemTable.isEmpty())
            db::remove(line_->itemTable, equals(line_->keyColumn(), id()));
        erase();
        return Outcome::Done;
    });
}
