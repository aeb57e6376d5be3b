#include "receipts/screens/periodic/ReceiptChange.h"

#include "core/MessageCounter.h"
#include "ui/Overlays.h"

namespace {

ActionSpec withIcon(ActionSpec action, const QString& icon)
{
    if (action.icon.isEmpty())
        action.icon = icon;
    return action;
}

} // namespace

int ReceiptChange::applyTo(const db::Table& listed, const QString& keyColumn) const
{
    const Step step = prepare();
    if (!step)
        return 0;

    std::optional<TPleasewaitForm> wait;
    if (listed.size() > 1)
        wait.emplace();
    MessageCounter messages;
    int changed = 0;
    for (const db::Row& receipt : listed) {
        if (messages.hasHadEnough())
            break;
        if (wait)
            wait->setProgress(receipt.index(), listed.size());
        const int toldBefore = messages.told();
        const Outcome outcome = step(receipt);
        if (outcome == Outcome::Refused && !refused.isEmpty() && messages.told() == toldBefore)
            showError(QString(refused).replace("%1", receipt.text(keyColumn)));
        changed += bool(outcome);
    }
    return changed;
}

Batch ReceiptChange::batch(const ActionSpec& action) const
{
    return {.action = withIcon(action, icon), .prepare = prepare, .refused = refused, .unit = ReceiptUnit};
}

CurrentReceiptActions::CurrentReceiptActions(Form& form, Grid& grid, const QString& keyColumn, ui::Handler refresh)
    : form(form), grid(grid), keyColumn(keyColumn), refresh(refresh ? refresh : [&grid] { grid.reload(); })
{
}

Action& CurrentReceiptActions::declare(const ActionSpec& action, const ReceiptChange& change) const
{
    return grid.needsRow(form.action(withIcon(action, change.icon), [list = *this, change] {
        const db::Row receipt = list.grid.current();
        if (change.applyTo(receipt.alone(), list.keyColumn) > 0)
            list.reread(receipt.number(list.keyColumn));
    }));
}

Action& CurrentReceiptActions::declare(const ActionSpec& action, const QString& icon,
                                       std::function<bool(Id)> work) const
{
    return grid.needsRow(form.action(withIcon(action, icon), [list = *this, work] {
        const Id receipt = list.grid.current().number(list.keyColumn);
        if (work(receipt))
            list.reread(receipt);
    }));
}

void CurrentReceiptActions::reread(Id receipt) const
{
    refresh();
    grid.locate(receipt);
}
