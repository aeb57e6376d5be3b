#include "orders/records/OrderProgress.h"

#include "db/Log.h"
#include "orders/records/OrderGhabzClass.h"
#include "sms/records/Projehsms.h"

namespace orders {
namespace {

using enum ProductOrderState;

db::Row requireState(Id order, ProductOrderState state)
{
    const db::Row stored = db::find("ProductOrder", "ProductOrderId", order);
    if (!stored || stored.as<ProductOrderState>("ProductOrderStateId") != state)
        throw Refusal(QString("سفارش %1 دیگر در این وضعیت نیست").arg(order));
    return stored;
}

/// Never sent at once, whatever the installation's setting: the clerk is about to type the next number.
void queueMessage(const QString& event, Id order)
{
    raiseSmsEvent(event, order, /*sendAtOnce*/ false);
}

bool awaitsDispatch(Id receipt)
{
    return db::exists("ProductOrder",
                      Sql("OrderGhabzId = ? AND ProductOrderStateId IN (?, ?)", receipt, Printed, Installed));
}

} // namespace

void move(Id order, const OrderMove& move, Id agent)
{
    const auto is = [&](ProductOrderState from, ProductOrderState to) { return move.from == from && move.to == to; };

    Transaction transaction;
    const db::Row stored = requireState(order, move.from);
    db::Columns columns{{"ProductOrderStateId", move.to}};
    if (is(Installed, Sent) || is(Sent, Installed))
        columns.emplace_back("MamorId", nullIfZero(agent));
    db::update("ProductOrder", columns, equals("ProductOrderId", order));

    if (is(Printed, Installed))
        queueMessage("OrderDoneState", order);
    else if (is(Installed, Sent) && !awaitsDispatch(stored.number("OrderGhabzId")))
        queueMessage("OrderSendState", order);
    transaction.commit();
}

void logMove(Id order, const OrderMove& move)
{
    TLib::SetLog("شماره سفارش : " + QString::number(order) + move.logWork, "لیست سفارشات تاج گل", move.logAction,
                 "قبض تاج گل", receiptOf(order));
}

void moveAndLog(Id order, const OrderMove& step, Id agent)
{
    Transaction transaction;
    move(order, step, agent);
    logMove(order, step);
    transaction.commit();
}

Id receiptOf(Id order)
{
    return db::find("ProductOrder", "ProductOrderId", order).number("OrderGhabzId");
}

Outcome forceState(Id order, ProductOrderState state)
{
    return operation([&] {
        if (db::update("ProductOrder", {{"ProductOrderStateId", state}}, equals("ProductOrderId", order)) == 0)
            throw Refusal("سفارش یافت نشد");
    });
}

Outcome withdrawRegistered(Id order)
{
    return operation([&] {
        requireState(order, Registered);
        return TOrder(order).withdraw();
    });
}

Outcome countCalculatedPrint(Id receipt)
{
    return operation([&] {
        db::update("OrderGhabz", {{"Calculated", true}}, equals("OrderGhabzId", receipt));
        return TOrderGhabz(receipt).PrintGhabz();
    });
}

} // namespace orders
