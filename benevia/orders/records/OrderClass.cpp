#include "orders/records/OrderClass.h"

#include "core/VRVar.h"
#include "orders/records/OrderGhabzClass.h"
#include "orders/records/OrderLib.h"
#include "orders/records/ReceiptOrders.h"

namespace {

Sql orderWithKey(Id order)
{
    return equals("ProductOrderId", order);
}

constexpr auto paidReceiptText = "قبض این سفارش وصول شده است؛ ابتدا قبض را به درحال وصول برگردانید";

void updateReceipt(Id receipt, const db::Columns& columns)
{
    db::update("OrderGhabz", columns, equals("OrderGhabzId", receipt));
}

/// Runs `edit`, a change to the orders of a receipt that is still open, and totals the receipt again.
Outcome editOrdersOf(Id receipt, const std::function<void()>& edit)
{
    if (const Outcome open = orderLine().acceptsEdits(TOrderGhabz(receipt).stored()); !open)
        return open;
    edit();
    updateReceipt(receipt, ReceiptOrders(receipt).receiptTotals() + db::Columns{{"EditInfo", TLib::UserInfo()}});
    return Outcome::Done;
}

} // namespace

TOrder::TOrder(Id id) : EntryRecord("ProductOrder", id, "خطا هنگام ایجاد آبجکت سفارش تاج گل")
{
    const db::Row& row = stored();
    if (!row)
        return;
    ProductId = row.number("ProductId");
    CeremonyId = row.number("CeremonyId");
    PersonName = row.text("PersonName");
    ArzeTasliatBe = row.text("ArzeTasliatBe");
    ProductPrice = row.number("ProductPrice");
    sendForHafteh_ = row.flag("SendForHafteh");
    SendForHaftehPrice = row.number("SendForHaftehPrice");
    readProgress();
}

void TOrder::readProgress()
{
    OrderGhabzId = stored().number("OrderGhabzId");
    ProductOrderStateId = stored().as<ProductOrderState>("ProductOrderStateId");
    OldProductOrderStateStr = stored().text("OldProductOrderStateStr");
    MamorId = stored().number("MamorId");
}

void TOrder::SetSendForHafteh(bool send)
{
    if (send == sendForHafteh_ || seventhDayCeremonyOf(CeremonyId) == 0)
        return;
    SendForHaftehPrice = send ? ReadAutoSendForHaftehPrice() : 0;
    sendForHafteh_ = send;
}

Outcome TOrder::saveChanges()
{
    static const db::FieldNames names{{"ProductId", "کالا"},
                                      {"PersonName", "اهداکننده"},
                                      {"ArzeTasliatBe", "عرض تسلیت به"},
                                      {"CeremonyId", "مراسم"},
                                      {"ProductPrice", "قیمت"},
                                      {"SendForHafteh", "ارسال تاج گل برای مراسم هفتم"},
                                      {"SendForHaftehPrice", "هزینه ارسال برای مراسم هفتم"},
                                      {"ProductOrderStateId", "وضعیت"},
                                      {"OldProductOrderStateStr", "سابقه تغییرات"},
                                      {"MamorId", "مامور"}};
    const Outcome outcome = change([&](const db::Row& current) {
        // A split may have moved the order to another receipt since it was read.
        const Id receipt = current ? current.number("OrderGhabzId") : OrderGhabzId;
        return editOrdersOf(receipt, [&] {
            const bool wasFlagged = current.flag("SendForHafteh");
            const Id companion = wasFlagged ? ReceiptOrders(receipt).companionOf(id()) : 0;

            const db::Columns shared = editsAmong(current, columnsSharedWithCompanion(), names);
            const db::Columns edits =
                shared + editsAmong(current,
                                    {{"CeremonyId", nullIfZero(CeremonyId)},
                                     {"ProductPrice", ProductPrice},
                                     {"SendForHafteh", sendForHafteh_},
                                     {"SendForHaftehPrice", nullIfZero(sendForHafteh_ ? SendForHaftehPrice : 0)},
                                     {"ProductOrderStateId", ProductOrderStateId},
                                     {"OldProductOrderStateStr", nullIfEmpty(OldProductOrderStateStr)},
                                     {"MamorId", MamorId}},
                                    names);
            store(current ? edits : edits + db::Columns{{"OrderGhabzId", receipt}});
            const db::Row saved = db::find("ProductOrder", "ProductOrderId", id());

            if (saved.flag("SendForHafteh") && !wasFlagged)
                addCompanion(receipt, saved);
            else if (companion != 0 && saved.flag("SendForHafteh") && !shared.empty())
                db::update("ProductOrder", shared + db::Columns{{"EditInfo", TLib::UserInfo()}},
                           orderWithKey(companion));
            else if (companion != 0 && !saved.flag("SendForHafteh"))
                db::remove("ProductOrder", orderWithKey(companion));
        });
    });
    if (outcome)
        readProgress();
    return outcome;
}

Outcome TOrder::remove()
{
    return change([&](const db::Row& current) {
        const Id receipt = current.number("OrderGhabzId");
        return editOrdersOf(receipt, [&] { eraseWithCompanion(receipt); });
    });
}

Outcome TOrder::withdraw()
{
    return change([&](const db::Row& current) -> Outcome {
        TOrderGhabz receipt(current.number("OrderGhabzId"));
        const Rials charge = ReceiptOrders::chargeOf(current) + eraseWithCompanion(receipt.id());
        const int left = receipt.orders().rows().size();
        if (left == 0)
            return receipt.remove();
        // A lower amount would no longer be what the ledgers say was collected; the refusal undoes the erase.
        if (receipt.state() == DeliveryState::Paid && charge != 0)
            throw Refusal(paidReceiptText);
        const Rials amount = std::max<Rials>(receipt.Amount - charge, 0); // void: already 0
        updateReceipt(receipt.id(), {{"Amount", amount}, {"Number", left}});
        return Outcome::Done;
    });
}

db::Columns TOrder::columnsSharedWithCompanion() const
{
    return {{"ProductId", nullIfZero(ProductId)},
            {"PersonName", PersonName},
            {"ArzeTasliatBe", nullIfEmpty(ArzeTasliatBe)}};
}

void TOrder::addCompanion(Id receipt, const db::Row& order) const
{
    const Id ceremony = seventhDayCeremonyOf(order.number("CeremonyId"));
    if (ceremony == 0)
        throw Refusal("برای این مراسم، مراسم هفتم ثبت نشده است");
    db::insertAtBranch("ProductOrder", "ProductOrderId",
                       db::Columns{{"ProductId", order["ProductId"]},
                                   {"PersonName", order["PersonName"]},
                                   {"ArzeTasliatBe", order["ArzeTasliatBe"]}} +
                           db::Columns{{"OrderGhabzId", receipt},
                                       {"CeremonyId", ceremony},
                                       {"ProductPrice", 0},
                                       {"ProductOrderStateId", ProductOrderState::Printed},
                                       {"MamorId", 0},
                                       {"CreateInfo", TLib::UserInfo()}});
}

Rials TOrder::eraseWithCompanion(Id receipt) const
{
    const ReceiptOrders orders(receipt);
    Rials fee = 0;
    if (const Id companion = orders.companionOf(id())) {
        db::remove("ProductOrder", orderWithKey(companion));
    } else if (const Id flagged = orders.orderOf(id())) {
        fee = db::find("ProductOrder", "ProductOrderId", flagged).number("SendForHaftehPrice");
        db::update("ProductOrder",
                   {{"SendForHafteh", false}, {"SendForHaftehPrice", Value()}, {"EditInfo", TLib::UserInfo()}},
                   orderWithKey(flagged));
    }
    erase();
    return fee;
}
