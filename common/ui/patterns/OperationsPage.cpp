#include "ui/patterns/OperationsPage.h"

#include "ui/Tabs.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

GridSpec withTicks(GridSpec spec)
{
    spec.ticks = true;
    return spec;
}

ui::Item laidOut(const OperationsPage::View& view)
{
    ui::Items column;
    if (view.ownFilters) {
        // Under two sets of filters the list cannot spare a line for the tools.
        const ui::Column tools{ui::Stretch(), ui::Row(view.tools)};
        column.push_back(ui::Group(view.filtersTitle, ui::Row{ui::Grow(view.ownFilters->panel(4, 2)), tools}));
    } else if (!view.tools.empty()) {
        column.push_back(ui::Toolbar(view.tools));
    }
    column.push_back(ui::Grow(view.grid));
    return ui::Column(column);
}

} // namespace

OperationsPage::OperationsPage(const OperationsSpec& spec)
    : Form(spec.caption), filters(this, {.tickBoxes = spec.tickBoxes}), grid(this, withTicks(spec.grid)),
      batches(this, grid), spec(spec), tickedLabel_(grid.newTickedLabel(spec.tickedCaption))
{
    tickedLabel_->setParent(shelf());
}

void OperationsPage::runFilter()
{
    const int view = tabs ? tabs->currentIndex() : 0;
    where_ = filters.where();
    if (view == 0)
        grid.load(statement(where_));
    else
        views[view - 1].load();
    criteria = filters.description();
}

void OperationsPage::addView(const View& view)
{
    views.push_back(view);
}

Filter& OperationsPage::addSearch(const std::vector<Filters::SearchIn>& places, const QString& caption)
{
    searchLine = &filters.search("Search", caption, places);
    return searchLine->onChange([this] { runFilter(); });
}

void OperationsPage::addSearchOnEnter(const std::vector<Filters::SearchIn>& places)
{
    searchLine = &filters.search("Search", "جستجو :", places);
    searchLine->input().onEnter([this] { runFilter(); });
}

ui::Item OperationsPage::detailView(const ui::Items& tools)
{
    ui::Items bar{batches.addSelectAll(spec.selectAll), batches.addUnselectAll(spec.unselectAll), ui::Separator()};
    bar.insert(bar.end(), tools.begin(), tools.end());
    return ui::Column{ui::Toolbar(bar), ui::Grow(grid)};
}

void OperationsPage::layOut(const ui::Items& tools)
{
    ActionSpec look = spec.show;
    look.icon = "view-filter";
    look.tone = Tone::Main;
    QWidget* const showButton = action(look, [this] { runFilter(); }).newButton(Action::Look::Push);
    setFirstFocus(showButton);

    ui::Item results = detailView(tools);
    if (!views.empty()) {
        tabs = new Tabs(this, "ResultTabs");
        tabs->add({{spec.detailCaption, results}});
        for (const View& view : views)
            tabs->add({{view.caption, laidOut(view)}});
        tabs->onChange([this] { runFilter(); });
        results = tabs;
    }

    const ui::Row counts{grid.newCountLabel(spec.countCaption), ui::Separator(), tickedLabel_, batches.progress()};
    if (tabs)
        tabs->onChange([this, counts = counts.body] { counts->setVisible(tabs->currentIndex() == 0); });
    // The search counts in every view, so it stays in sight.
    ui::Items foot{counts, ui::Stretch(), returnAction(spec.back)};
    foot.insert(foot.begin(), searchLine ? searchLine->item() : ui::Item(grid.takeSearchPanel()));
    setContent(ui::Column{
        ui::Group({}, ui::Row{ui::Grow(filters.panel()), ui::Column{ui::Stretch(), showButton}}),
        ui::Grow(results),
        ui::Buttons(foot),
    });
}
