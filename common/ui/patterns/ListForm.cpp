#include "ui/patterns/ListForm.h"

#include <QLabel>

Action& rowAction(Form& form, Grid& grid, const ActionSpec& spec, std::function<void(const db::Row&)> work)
{
    return grid.needsRow(form.action(spec, [&form, &grid, work] {
        work(grid.current());
        if (form.isOpen())
            grid.reload();
    }));
}

ListForm::ListForm(const ListSpec& spec)
    : Form(spec.caption), filters(this, {.tickBoxes = spec.tickBoxes}), grid(this, spec.grid), spec(spec)
{
    setDialogSize(900, 560);
    if (spec.searchesAtOnce)
        onOpened([this] { search(); });
}

void ListForm::search()
{
    grid.load(statement(filters.where()));
}

Action& ListForm::rowAction(const ActionSpec& action, std::function<void(const db::Row&)> work)
{
    return ::rowAction(*this, grid, action, std::move(work));
}

void ListForm::layOut(const ui::Items& buttons, const ui::Items& tools)
{
    const bool hasCriteria = !filters.isEmpty() || !spec.search.name.isEmpty();
    ui::Items criteria;
    if (hasCriteria)
        criteria.push_back(ui::Grow(filters.panel(spec.filterColumns)));
    if (spec.search.name.isEmpty()) {
        filters.onChange([this] { search(); });
    } else {
        ActionSpec look = spec.search;
        look.icon = "edit-find";
        look.tone = Tone::Main;
        Action& run = action(look, [this] { search(); });
        criteria.push_back(ui::Column{ui::Stretch(), run});
        if (!spec.tickBoxes)
            filters.onEnter(run);
    }

    ui::Items column;
    if (hasCriteria)
        column.push_back(ui::Group({}, ui::Row(criteria)));
    if (!tools.empty())
        column.push_back(ui::Toolbar(tools));
    column.push_back(ui::Grow(grid));

    ui::Items foot{grid.newCountLabel(spec.countCaption), ui::Stretch()};
    foot.insert(foot.end(), buttons.begin(), buttons.end());
    foot.emplace_back(returnAction(spec.back));
    column.push_back(ui::Buttons(foot));
    setContent(ui::Column(column));
}
