#include "ui/patterns/Pickers.h"

#include "core/Prompts.h"

#include <QLabel>

namespace {

ActionSpec asMain(ActionSpec spec)
{
    spec.icon = "dialog-ok-apply";
    spec.tone = Tone::Main;
    return spec;
}

} // namespace

ComboPicker::ComboPicker(const ComboPickerSpec& spec)
    : Form(spec.caption), combo(this, "Combo", spec.label, spec.choices, {.required = true})
{
    combo.setValue(spec.preselected);
    if (combo.isEmpty() && spec.firstByDefault)
        combo.selectFirst();

    Action& select = action(asMain(spec.select), [this, whenEmpty = spec.whenEmpty] {
        if (combo.check()) {
            result = combo.id();
            chosen();
            accept();
        } else if (!whenEmpty.isEmpty()) {
            warn(whenEmpty);
        }
    });
    combo.onEnter([&select] { select.trigger(); });
    setDialogSize(420);
    setContent(ui::Column{ui::Group({}, combo), ui::Buttons{select, returnAction(spec.back)}});
}

GridPicker::GridPicker(const GridPickerSpec& spec)
    : Form(spec.caption), grid(this, spec.grid), searchText(this, "SearchEdit", spec.searchCaption, {.stored = false}),
      selectAction(action(asMain(spec.select),
                          [this] {
                              result = grid.currentKey();
                              chosen(grid.current());
                              accept();
                          })),
      spec(spec)
{
    grid.onEnter(grid.needsRow(selectAction));
    searchText.onKey("Down", [this] { grid.setFocus(); });
    if (spec.searches == GridPickerSpec::Searches::OnEachKey)
        searchText.onChange([this] { search(); });
    else
        searchText.onEnter([this] { search(); });
    setDialogSize(640, 500);
    onOpened([this] { search(); });
}

void GridPicker::search()
{
    if (const Sql rows = statement(searchText.text().trimmed()); !rows.isEmpty())
        grid.load(rows);
}

void GridPicker::layOut(const ui::Items& criteria, const ui::Items& buttons)
{
    ui::Items head = criteria;
    ui::Items foot{grid.newCountLabel(), ui::Stretch(), selectAction};
    if (spec.searches != GridPickerSpec::Searches::Never) {
        head.insert(head.begin(), ui::Grow(searchText));
    } else {
        ui::Item unused = ui::Row{searchText}.widget();
        unused.body->hide();
        foot.insert(foot.begin(), unused);
    }
    foot.insert(foot.end(), buttons.begin(), buttons.end());
    foot.emplace_back(returnAction(spec.back, spec.backCaption));

    ui::Items column{ui::Grow(grid), ui::Buttons(foot)};
    if (!head.empty())
        column.insert(column.begin(), ui::Group({}, ui::Row(head)));
    setContent(ui::Column(column));
}
