#include "donors/screens/account/CreditPayment.h"

#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "receipts/records/Credit.h"
#include "receipts/records/DeliveryReceipt.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "ui/Screens.h"

namespace {

constexpr auto notCollectable = "قبض قابل وصول نیست";
constexpr auto notUndoable = "عملیات قابل بازگشت نیست";

Outcome refuseWith(const QString& reason)
{
    return refuse(reason, VRMsgType::Error);
}

Outcome paySubscriptionReceipt(Id receipt)
{
    return credit::pay({AccType::Eshterak, receipt}, [receipt] {
        const Outcome paid = TEshterakGhabz(receipt).PardakhtGhabz(credit::payment());
        if (paid.kind() == Outcome::Refused)
            showError("فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند و قبض انتخابی قابل پرداخت نیست");
        return paid;
    });
}

Outcome payDeliveryReceipt(const DeliveryLine& line, Id receipt)
{
    const auto isInCollection = [&] { return DeliveryReceipt(line, receipt).state() == DeliveryState::InCollection; };
    if (!isInCollection())
        return refuseWith(notCollectable);

    credit::Charge charge{line.accType, receipt};
    Payment payment = credit::payment();
    if (line.accType == AccType::Cash) {
        const auto chosen = TLib::ShowDialog<TPardakhtGhabzForm>();
        if (!chosen)
            return refuseWith("نحوه پرداخت انتخاب نشده است");
        payment = *chosen;
        charge.comment = payment.PardakhtCmnt;
    }
    return credit::pay(charge, [&] { return DeliveryReceipt(line, receipt).PaidGhabz(payment); });
}

} // namespace

Outcome payFromCredit(AccType line, Id receipt)
{
    if (!credit::covers({line, receipt}))
        return Outcome::Refused;
    if (line == AccType::Eshterak)
        return paySubscriptionReceipt(receipt);
    const DeliveryLine* delivered = deliveryLine(line);
    return delivered ? payDeliveryReceipt(*delivered, receipt) : Outcome::Refused;
}

Outcome undoPayment(AccType line, Id receipt)
{
    return operation([&]() -> Outcome {
        if (line == AccType::Eshterak) {
            // Its return would also revive one that was cancelled or declined.
            const TEshterakGhabz paid(receipt);
            return paid.GhabzStateId == EshterakGhabzState::Paid ? paid.ReturnGhabz() : refuseWith(notUndoable);
        }
        const DeliveryLine* delivered = deliveryLine(line);
        if (!delivered)
            return Outcome::Refused;
        DeliveryReceipt paid(*delivered, receipt);
        if (paid.state() != DeliveryState::Paid)
            return refuseWith(line == AccType::Zebh ? notCollectable : notUndoable);
        return paid.ReturnGhabz();
    });
}
