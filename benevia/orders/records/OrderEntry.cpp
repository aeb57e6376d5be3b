#include "orders/records/OrderEntry.h"

#include "core/VRVar.h"
#include "db/Log.h"
#include "donors/records/Names.h"
#include "donors/records/PersonLib.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderClass.h"

namespace orders {
namespace {

constexpr NameOf productName{"Product", "ProductId", "ProductName"};

void log(const QString& work, Id receipt)
{
    TLib::SetLog(work, "افزودن سفارش تاج گل", "سفارش تاج گل", OrderReceiptLogName, receipt);
}

void fill(TOrder& order, const Wish& wish)
{
    order.ProductId = wish.product;
    order.PersonName = wish.giver;
    order.ArzeTasliatBe = wish.addressee;
    order.ProductPrice = wish.price;
    order.SetSendForHafteh(wish.sendForHafteh);
}

TOrder newOrder(Id receipt, Id ceremony, const Wish& wish)
{
    TOrder order;
    order.Add();
    order.OrderGhabzId = receipt;
    order.CeremonyId = ceremony;
    fill(order, wish);
    return order;
}

std::optional<Id> insert(TOrder order, const QString& work)
{
    const Outcome saved = operation([&] {
        const Outcome stored = order.saveChanges();
        if (stored)
            log(work, order.OrderGhabzId);
        return stored;
    });
    return saved ? std::optional(order.id()) : std::nullopt;
}

/// A line of an order's history; empty when nothing changes.
QString difference(const QString& heading, const QString& before, const QString& after)
{
    return before == after ? QString() : heading + before + " به " + after + "\r\n";
}

/// What was made for the order no longer fits it, so its work starts again.
void sendBack(TOrder& order, const QString& differences)
{
    if (std::exchange(order.ProductOrderStateId, ProductOrderState::Registered) != ProductOrderState::Registered)
        order.OldProductOrderStateStr += CurrentUserName + "،" + differences;
}

void track(TOrder& order, const Wish& wish)
{
    if (order.PersonName == wish.giver && order.ArzeTasliatBe == wish.addressee && order.ProductId == wish.product)
        return;
    const QString product = productName(order.ProductId);
    sendBack(order, difference(" تغییر فیلد اهدا کننده: از ", order.PersonName, wish.giver) +
                        difference(" تغییر فیلد عرض تسلیت به: از ", order.ArzeTasliatBe, wish.addressee) +
                        difference(" تغییر فیلد کالا: از ", product, productName(wish.product)));
    const QStringList before{order.PersonName, order.ArzeTasliatBe, product, QString::number(order.ProductPrice)};
    TLib::SetLog("ویرایش استند_وضعیت قبلی : " + before.join('_') + ' ', "تاج گل جدید", "تاج گل جدید",
                 OrderReceiptLogName, order.OrderGhabzId);
}

/// `note`, unless it is empty, sends the orders that move back to registered.
Outcome moveTo(Id ceremony, const ReceiptOrders& all, const QString& note)
{
    for (const db::Row& row : all.rows()) {
        if (ReceiptOrders::couldBeCompanion(row) || row.number("CeremonyId") == ceremony)
            continue;
        TOrder order(row.number("ProductOrderId"));
        order.CeremonyId = ceremony;
        if (!note.isEmpty())
            sendBack(order, note);
        if (const Outcome moved = order.saveChanges(); !moved)
            return moved;
    }
    return Outcome::Done;
}

QString withTime(const QString& caption, const db::Row& ceremony)
{
    const QString time = ceremony.text("CeremonyTime");
    return time.isEmpty() ? caption : caption + "*ساعت" + time;
}

} // namespace

std::optional<Id> add(Id receipt, Id ceremony, const Wish& wish)
{
    return insert(newOrder(receipt, ceremony, wish), "استند جدید ثبت شد");
}

std::optional<Id> copy(Id order, const QString& giver)
{
    const TOrder source(order);
    if (!source.exists())
        return std::nullopt;
    TOrder twin =
        newOrder(source.OrderGhabzId, source.CeremonyId,
                 {source.ProductId, giver, source.ArzeTasliatBe, source.ProductPrice, source.SendForHafteh()});
    twin.SendForHaftehPrice = source.SendForHaftehPrice;
    return insert(twin, "استند کپی شد");
}

Outcome change(TOrder order, const Wish& wish, Tracked tracked)
{
    return operation([&] {
        order.Modify();
        if (tracked == Tracked::Yes)
            track(order, wish);
        fill(order, wish);
        return order.saveChanges();
    });
}

Outcome remove(Id key)
{
    return operation([&] {
        TOrder order(key);
        log("استند حذف شد", order.OrderGhabzId);
        return order.remove();
    });
}

Outcome complete(TOrderGhabz receipt, Id ceremony, const QString& formerCaption, Tracked tracked)
{
    return operation([&]() -> Outcome {
        QString note;
        if (tracked == Tracked::Yes && receipt.Babat != formerCaption) {
            note = difference(" تغییر فیلد مراسم: از ", formerCaption, receipt.Babat);
            log("تغییر مراسم_وضعیت قبلی : " + formerCaption, receipt.id());
        }
        if (const Outcome moved = moveTo(ceremony, receipt.orders(), note); !moved)
            return moved;
        setDonorFlag(receipt.PersonId, "Order");
        receipt.Modify();
        return receipt.saveChanges();
    });
}

Outcome discard(Id key)
{
    return operation([&]() -> Outcome {
        TOrderGhabz receipt(key);
        if (!receipt.exists())
            return Outcome::Done;
        const Outcome open = orderLine().acceptsEdits(receipt.stored());
        return open ? receipt.remove() : open;
    });
}

bool hasLikeGiver(Id ceremony, const QString& giver, Id exceptOrder)
{
    return db::exists("ProductOrder", Sql("CeremonyId = ? AND ProductOrderId <> ? AND ?", ceremony, exceptOrder,
                                          contains("PersonName", giver)));
}

bool hasGiver(Id ceremony, const QString& giver)
{
    return db::exists("ProductOrder", Sql("CeremonyId = ? AND PersonName = ?", ceremony, giver));
}

QString longCaption(const db::Row& ceremony)
{
    return withTime(ceremonies::description(ceremony), ceremony);
}

QString compactCaption(const db::Row& ceremony)
{
    const QStringList parts{ceremony.text("CeremonyTypeName"), ceremony.text("CeremonyOwnerName"),
                            ceremony.text("CeremonyDate"), ceremony.text("PlaceName")};
    return withTime(parts.join('*'), ceremony);
}

} // namespace orders
