#include "orders/screens/worklist/StateChanges.h"

#include "core/ErrorLog.h"
#include "db/Attempt.h"
#include "db/Connection.h"
#include "donors/records/Lookups.h"
#include "orders/screens/prints/OrderPrints.h"
#include "orders/screens/worklist/FlashMessage.h"
#include "receipts/screens/delivery/DeliveryDesk.h"
#include "ui/patterns/ListForm.h"

namespace {

using enum ProductOrderState;

constexpr auto DoneText = "تغییر وضعیت انجام شد";
constexpr auto NotDoneText = "انجام نشد";

// The page reads from right to left, so onward is to the left.
ActionSpec onward(const QString& name, const QString& caption)
{
    return {name, caption, {}, "go-previous"};
}

ActionSpec back(const QString& name, const QString& caption)
{
    return {name, caption, {}, "edit-undo"};
}

bool isConnectionLost(const std::exception& error)
{
    const auto* refused = dynamic_cast<const DatabaseError*>(&error);
    return refused && refused->kind() == DatabaseError::Kind::ConnectionLost;
}

} // namespace

ui::Items StateChanges::tools(ProductOrderState state) const
{
    switch (state) {
    case Registered:
        return {ofTicked(onward("aChangeStartToBefore", "تغییر به آماده سازی شده"),
                         {Registered, InPreparation, " تغییر به در حال آماده سازی", "تغییر به آماده سازی شده"}),
                deletion()};
    case InPreparation:
        return {ofTicked(onward("aChangeBeforeToDoing", "تغییر به چاپ شده"),
                         {InPreparation, Printed, " تغییر به چاپ شده", "تغییر به چاپ شده"}),
                ofCurrent(back("aChangeBeforeToStart", "برگشت به ثبت شده"), {InPreparation, Registered})};
    case Printed:
        return {byNumber("ProductOrderId1", onward("aChangeDoingToDoneState", "تغییر به نصب شده"),
                         {Printed, Installed, " تغییر به نصب شده", "تغییر به نصب شده"}),
                ofCurrent(back("aChangeDoingToBefore", "برگشت به آماده سازی"), {Printed, InPreparation})};
    case Installed: {
        auto& agent = form.add<ComboField>("MamorCombo", "مامور :", lookups::agents(AgentRole::Deliverer, lookups::All),
                                           {.required = true, .width = 20, .hint = "مامور"});
        return {agent,
                byNumber("ProductOrderId2", onward("aChangeDoneToSendState", "تغییر به ارسال شده"),
                         {Installed, Sent, " تغییر به ارسال شده", "تغییر به ارسال شده"}, &agent),
                ofCurrent(back("aChangeDonetoDoingState", "برگشت به انجام نشده"), {Installed, Printed})};
    }
    case Sent:
        return {byNumber("ProductOrderId3", onward("aChangeSendToReturnState", "تغییر به برگشت شده"),
                         {Sent, Returned, " تغییر به برگشت شده", "تغییر به برگشت شده"}),
                ofCurrent(back("aChangeSendToDoneState", "برگشت به ارسال نشده"), {Sent, Installed})};
    case Returned:
        return {byNumber("ProductOrderId4", back("aChangeReturnToSendState", "برگشت به ارسال شده"),
                         {Returned, Sent, " برگشت به ارسال شده", "برگشت به ارسال شده"})};
    }
    return {};
}

ui::Item StateChanges::jumpMenu() const
{
    const auto jump = [this](const QString& name, const QString& caption, ProductOrderState to) -> Action& {
        return grid.needsRow(form.action({name, caption}, [self = *this, to] {
            if (self.moveCurrent({Registered, to}))
                FlashMessage(self.form, DoneText);
        }));
    };
    return ui::Menu("تغییر وضعیت به",
                    {jump("aChangeStartToDoing", "چاپ شده", Printed), jump("aChangeStartToDone", "نصب شده", Installed),
                     jump("aChangeStartToSend", "ارسال شده", Sent),
                     jump("aChangeStartToReturn", "برگشت شده", Returned)});
}

Action& StateChanges::ofTicked(const ActionSpec& action, const OrderMove& move) const
{
    return form.action(action, [self = *this, move] { self.flashOutcomeOf([&] { self.moveTicked(move); }); })
        .enabledWhen([&list = grid] { return list.tickedCount() > 0; });
}

Action& StateChanges::ofCurrent(const ActionSpec& action, const OrderMove& move) const
{
    return grid.needsRow(form.action(action, [self = *this, move] {
        if (self.moveCurrent(move)) {
            self.grid.reload();
            FlashMessage(self.form, DoneText);
        }
    }));
}

ui::Item StateChanges::byNumber(const QString& field, const ActionSpec& action, const OrderMove& move,
                                ComboField* agent) const
{
    auto& number = form.add<NumberField>(field, "ش سفارش :", FieldOptions{.hint = "ش سفارش"});
    Action& run = form.action(action, [self = *this, &number, move, agent] { self.moveTyped(number, move, agent); });
    number.onEnter([&run] { run.trigger(); });
    return ui::Row{number, run.newButton(Action::Look::Tool)};
}

Action& StateChanges::deletion() const
{
    return rowAction(form, grid, {"aDeleteProductOrder", "حذف"}, [](const db::Row& order) {
        if (confirm("از حذف این سفارش اطمینان دارید؟"))
            orders::withdrawRegistered(order.number("ProductOrderId"));
    });
}

void StateChanges::moveTicked(const OrderMove& move) const
{
    // One log row names the last order moved, also when the batch breaks off.
    Id last = 0;
    const auto log = qScopeGuard([&] {
        if (last != 0)
            ui::guarded([&] { orders::logMove(last, move); });
    });
    for (const db::Row& order : grid.tickedRowsInTurn()) {
        orders::move(order.number("ProductOrderId"), move);
        last = order.number("ProductOrderId");
        if (move.to == InPreparation)
            previewOrPrint(orderLabels(orders::receiptOf(last), last), {.dialog = false});
    }
}

void StateChanges::moveTyped(NumberField& number, const OrderMove& move, ComboField* agent) const
{
    if (number.isEmpty() || grid.isEmpty())
        return;
    if (agent && !FieldSet{agent}.check())
        return FlashMessage(form, "مامور انتخاب نشده است", Flash::Error);

    if (grid.locate(number.value()))
        flashOutcomeOf([&] { orders::moveAndLog(grid.currentKey(), move, agent ? agent->id() : 0); });
    else
        FlashMessage(form, "شماره واردشده وجود ندارد", Flash::Error);
    number.clear();
    number.focus();
}

void StateChanges::flashOutcomeOf(const ui::Handler& writes) const
{
    QString failure;
    bool disconnected = false;
    try {
        writes();
    } catch (const std::exception& error) {
        failure = QString(NotDoneText) + '\r' + TLib::ErrorRecorder(error, form.caption());
        disconnected = isConnectionLost(error);
    }
    ui::guarded([&] {
        if (disconnected)
            db::connection().reconnect();
        grid.reload();
    });
    FlashMessage(form, failure.isEmpty() ? DoneText : failure, failure.isEmpty() ? Flash::Success : Flash::Error);
}

bool StateChanges::moveCurrent(const OrderMove& move) const
{
    const bool moved = attempt(NotDoneText, [&] { orders::move(grid.currentKey(), move); });
    if (!moved)
        grid.reload();
    return moved;
}
