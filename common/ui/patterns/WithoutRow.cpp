#include "ui/patterns/WithoutRow.h"

#include "core/Prompts.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

Action& warnWithoutRow(Form& form, Grid& grid, Action& action, const QString& warning)
{
    QStringList keys;
    for (const QKeyCombination key : action.keys())
        keys << QKeySequence(key).toString();
    const ActionSpec onKeys{
        .name = action.name() + "WithoutRow", .caption = action.caption(), .keys = keys.join("; "), .secured = false};
    form.action(onKeys, [warning] { warn(warning); }).enabledWhen([&grid] { return grid.isEmpty(); });
    return grid.needsRow(action);
}
