#include "sacrifice/records/ZebhOrders.h"

#include "core/SolarUtl.h"
#include "core/Text.h"
#include "db/Attempt.h"
#include "donors/records/PersonLib.h"
#include "sms/records/Projehsms.h"

namespace zebh {
namespace {

constexpr auto notDoneHeading = "انجام نشد";

QString wordingOf(const TZebhOrder& order)
{
    const QString animal = db::find("AnimalType", "AnimalTypeId", order.AnimalTypeId).text("AnimalTypeName");
    if (order.IsLive()) {
        const bool weighed = order.Weight > 0;
        return "تحویل " + QString::number(weighed ? order.Weight : order.ZebhNumber) + ' ' +
               (weighed ? "کیلوگرم" : "بسته") + " گوشت " + animal;
    }
    const QString purpose = db::find("ZebhBabat", "ZebhBabatId", order.ZebhBabatId).text("ZebhBabatName");
    return purpose + ' ' + QString::number(order.ZebhNumber) + " عدد " + animal + " به صورت " +
           (order.IsComplete ? "کامل" : "مشارکتی");
}

QString amountWordingOf(const TZebhOrder& order, Rials amount)
{
    if (!order.IsLive())
        return " به مبلغ " + TLib::StringToPrice(amount) + "ریال";
    return amount > 0 ? " معادل " + TLib::StringToPrice(amount) + " ریال" : QString();
}

/// False for a line that is in that state already.
bool moveLine(Id order, bool done)
{
    if (db::update("ZebhOrder", {{"ZebhState", done}}, Sql("ZebhOrderId = ? AND ZebhState = ?", order, !done)) > 0)
        return true;
    if (!db::exists("ZebhOrder", equals("ZebhOrderId", order)))
        throw Refusal("این سفارش حذف شده است");
    return false;
}

} // namespace

Outcome saveOfficeOrder(TZebhGhabz& entered, TZebhOrder& enteredOrder)
{
    TZebhGhabz receipt = entered;
    TZebhOrder order = enteredOrder;
    const Outcome saved = operation([&] {
        receipt.AmountCreate = receipt.Amount;
        receipt.Babat = wordingOf(order);
        if (!receipt.exists()) {
            receipt.GhabzTypeId = receipt.MonthTypeId = TZebhGhabz::OfficeOrder;
            receipt.Year = solarYearOf(receipt.Date);
            receipt.Number = 1;
            receipt.Babat += amountWordingOf(order, receipt.Amount);
        }
        const Outcome stored = receipt.saveWith(order);
        if (stored)
            setDonorFlag(receipt.PersonId, "Zebh");
        return stored;
    });
    if (saved) {
        entered = receipt;
        enteredOrder = order;
    }
    return saved;
}

bool setDone(const std::vector<Id>& orders, bool done)
{
    return attempt(notDoneHeading, [&] {
        for (const Id order : orders)
            moveLine(order, done);
    });
}

bool complete(Id order)
{
    return attempt(notDoneHeading, [&] {
        if (moveLine(order, true))
            raiseSmsEvent("ZebhDoneState", order);
    });
}

} // namespace zebh
