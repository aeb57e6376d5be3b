#include "orders/records/OrderGhabzClass.h"

#include "core/Prompts.h"
#include "core/VRVar.h"

#include <limits>

namespace {

Outcome checkSplittable(const TOrderGhabz& receipt)
{
    if (receipt.state() == DeliveryState::Cancelled)
        return refuse("قبوض ابطالی را نمی توان تفکیک کرد");
    if (receipt.state() == DeliveryState::Paid)
        return refuse("قبوض وصول شده را نمی توان تفکیک کرد");
    if (receipt.Number == 1)
        return refuse("قبض دارای فقط یک سفارش است امکان تفکیک وجود ندارد", VRMsgType::Error);
    return Outcome::Done;
}

/// Whether `count` numbers from `first` on are free at every branch.
Outcome checkNumbersFree(Id first, int count)
{
    if (first < 0 || first > std::numeric_limits<Id>::max() - count)
        return refuse("شماره قبض وارد شده معتبر نیست");
    if (db::exists("OrderGhabz", Sql("OrderGhabzNo >= ? AND OrderGhabzNo < ?", first, first + count)))
        return refuse("قبضی با شماره وارد شده وجود دارد لطفا شماره دیگری وارد کنید");
    return Outcome::Done;
}

/// Moves `order`, and its companion unless that is 0, from `whole` to a new receipt with the given number.
Outcome splitOff(const TOrderGhabz& whole, const db::Row& order, Id companion, Id number)
{
    std::vector<Id> moved{order.number("ProductOrderId")};
    if (companion != 0)
        moved.push_back(companion);

    TOrderGhabz part;
    part.Add();
    part.GhabzNo = number;
    part.PersonId = whole.PersonId;
    part.Date = whole.Date;
    part.Cmnt = whole.Cmnt;
    part.Babat = whole.Babat;
    part.Address = whole.Address;
    part.Tell = whole.Tell;
    part.Mobile = whole.Mobile;
    part.MamorId = whole.MamorId;
    part.Amount = part.AmountCreate = ReceiptOrders::chargeOf(order);
    part.Number = std::ssize(moved);
    if (const Outcome saved = part.saveChanges(); !saved)
        return saved;

    db::update("ProductOrder", {{"OrderGhabzId", part.id()}}, Sql("ProductOrderId IN (?)", listOf(moved)));
    return whole.state() == DeliveryState::InCollection ? part.LockGhabz() : Outcome::Done;
}

} // namespace

TOrderGhabz::TOrderGhabz(Id id) : DeliveryReceipt(orderLine(), id), NahveSefareshId(stored().number("NahveSefareshId"))
{
}

db::Columns TOrderGhabz::prepareSave()
{
    if (Year == 0)
        Year = CurrentSolarYear;
    return {{"NahveSefareshId", nullIfZero(NahveSefareshId)}, {"Number", Number}};
}

db::Columns TOrderGhabz::derivedColumns() const
{
    if (!exists())
        return {};
    const ReceiptOrders billed = orders();
    return {{"Amount", billed.total()}, {"AmountCreate", billed.total()}, {"Number", billed.rows().size()}};
}

db::FieldNames TOrderGhabz::ownFieldNames() const
{
    return {{"NahveSefareshId", "نحوه سفارش"}};
}

Outcome TOrderGhabz::TafkikGhabz(Id StartGhabzNo)
{
    return act([&](const db::Row&) -> Outcome {
        TOrderGhabz whole(id());
        if (const Outcome splittable = checkSplittable(whole); !splittable)
            return splittable;

        const ReceiptOrders all = orders();
        const db::Table own =
            all.rows().filtered([&](const db::Row& order) { return !all.isCompanion(order.number("ProductOrderId")); });
        if (own.isEmpty())
            return Outcome::Refused;
        if (StartGhabzNo != 0 && !checkNumbersFree(StartGhabzNo, own.size()))
            return Outcome::Refused;

        Id number = StartGhabzNo != 0 ? StartGhabzNo : line().nextNumber();
        for (const db::Row& order : own) {
            const Id companion = all.companionOf(order.number("ProductOrderId"));
            if (const Outcome split = splitOff(whole, order, companion, number++); !split)
                return split;
        }
        Transaction::whenCommitted([] { inform("قبض بدرستی تفکیک شد"); });
        return whole.EbtalGhabz();
    });
}
