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

int ReceiptChange::applyTo(const std::vector<Id>& receipts) const
{
    const Step step = prepare();
    if (!step)
        return 0;

    std::optional<TPleasewaitForm> wait;
    if (receipts.size() > 1)
        wait.emplace();
    MessageCounter messages;
    int changed = 0;
    for (size_t turn = 0; turn < receipts.size() && !messages.hasHadEnough(); ++turn) {
        if (wait)
            wait->setProgress(turn, receipts.size());
        const Outcome outcome = step(receipts[turn]);
        if (outcome == Outcome::Refused && !refused.isEmpty())
            showError(QString(refused).replace("%1", QString::number(receipts[turn])));
        changed += bool(outcome);
    }
    return changed;
}

Batch ReceiptChange::batch(const ActionSpec& action, const QString& keyColumn) const
{
    const auto overRows = [prepare = prepare, keyColumn]() -> Batch::Step {
        const Step step = prepare();
        if (!step)
            return {};
        return [=](const db::Row& row) { return step(row.number(keyColumn)); };
    };
    return {.action = withIcon(action, icon), .prepare = overRows, .refused = refused};
}

CurrentReceiptActions::CurrentReceiptActions(Form& form, Grid& grid, const QString& keyColumn, ui::Handler refresh)
    : form(form), grid(grid), keyColumn(keyColumn), refresh(refresh ? refresh : [&grid] { grid.reload(); })
{
}

Action& CurrentReceiptActions::declare(const ActionSpec& action, const ReceiptChange& change) const
{
    return declare(action, change.icon, [change](Id receipt) { return change.applyTo({receipt}) > 0; });
}

Action& CurrentReceiptActions::declare(const ActionSpec& action, const QString& icon,
                                       std::function<bool(Id)> work) const
{
    return grid.needsRow(form.action(withIcon(action, icon), [list = *this, work] {
        const Id receipt = list.grid.current().number(list.keyColumn);
        if (work(receipt)) {
            list.refresh();
            list.grid.locate(receipt);
        }
    }));
}
