#include "receipts/records/Credit.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "frame/records/PaymentMethods.h"
#include "receipts/records/DeliveryLine.h"

namespace credit {

namespace {

QString debitText(AccType line)
{
    switch (line) {
    case AccType::Eshterak:
        return "پرداخت قبض اشتراک";
    case AccType::Cash:
        return "پرداخت قبض موردی";
    case AccType::Order:
        return "پرداخت قبض تاج گل";
    case AccType::Zebh:
        return "پرداخت قبض ذبح";
    case AccType::Gholak:
    case AccType::OnAccount:
        break;
    }
    throw std::logic_error("This line is not paid from the credit");
}

db::Row receiptOf(const Charge& charge)
{
    return db::queryRow(Sql("SELECT PersonId, GhabzNo, Amount, VosoolDate FROM vw_AllGhabz"
                            " WHERE AccTypeId = ? AND GhabzID = ?",
                            charge.line, charge.receipt));
}

void record(const db::Columns& movement)
{
    const QString stamp = TLib::UserInfo();
    db::insertNumbered("Etebary", "EtebaryId",
                       movement + db::Columns{{"Year", CurrentSolarYear}, {"CreateInfo", stamp}, {"EditInfo", stamp}});
}

} // namespace

std::optional<Rials> balance(Id donor)
{
    const Value sum = db::queryValue(Sql("SELECT SUM(Amount) FROM Etebary WHERE PersonId = ?", donor));
    return sum.isNull() ? std::nullopt : std::optional(sum.number());
}

Outcome payIn(Id donor, Rials amount, const QString& date, Id method)
{
    return operation([&] {
        record({{"PersonId", donor},
                {"Amount", amount},
                {"BedOrBes", 0},
                {"Babat", "پرداخت علی الحساب"},
                {"AccTypeId", AccType::OnAccount},
                {"Date", date},
                {"PardakhtTypeId", method}});
    });
}

Outcome removePayIn(Id EtebaryId)
{
    return operation([&] {
        // By its line too: the number of one deleted meanwhile passes to the next row, which may be a debit.
        if (db::remove("Etebary", Sql("EtebaryId = ? AND AccTypeId = ?", EtebaryId, AccType::OnAccount)) == 0)
            throw Refusal(onlyPayInsText);
    });
}

Payment payment()
{
    return {creditMethod, "پرداخت از حساب اعتباری", CurrentUserId, TodaySolarDate};
}

Outcome covers(const Charge& charge)
{
    const db::Row receipt = receiptOf(charge);
    if (!receipt)
        return refuse("قبض قابل وصول نیست", VRMsgType::Error);
    if (!receipt.text("VosoolDate").isEmpty())
        return refuse("این قبض قبلا وصول شده است", VRMsgType::Error);
    const auto held = balance(receipt.number("PersonId"));
    if (!held)
        return refuse(charge.withoutAccount, VRMsgType::Error);
    if (receipt.number("Amount") > *held)
        return refuse("موجودی حساب اعتباری برای وصول قبض کافی نیست", VRMsgType::Error);
    return Outcome::Done;
}

Outcome pay(const Charge& charge, const std::function<Outcome()>& payReceipt)
{
    return operation([&]() -> Outcome {
        if (!covers(charge))
            return Outcome::Refused;
        if (const Outcome paid = payReceipt(); !paid)
            return paid;
        const db::Row receipt = receiptOf(charge);
        record({{"PersonId", receipt["PersonId"]},
                {"Amount", -receipt.number("Amount")},
                {"BedOrBes", 1},
                {"Babat", debitText(charge.line)},
                {"AccTypeId", charge.line},
                {"ID", receipt["GhabzNo"]},
                {"GhabzId", charge.receipt},
                {"Date", TodaySolarDate},
                {"Cmnt", charge.comment},
                {"PardakhtTypeId", creditMethod}});
        return Outcome::Done;
    });
}

} // namespace credit
