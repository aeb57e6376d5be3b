#include "agents/screens/account/AccountList.h"

#include "core/Text.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"

namespace {

std::function<bool(const Value&)> matcher(SearchedColumn::Match match, const QString& text)
{
    switch (match) {
    case SearchedColumn::Number:
        return [number = parseNumber(text)](const Value& value) { return number && value == Value(*number); };
    case SearchedColumn::Whole:
        return [whole = latinDigits(text)](const Value& value) { return value.text() == whole; };
    case SearchedColumn::Part:
        break;
    }
    return [part = TextMatch(text)](const Value& value) { return part.isIn(value.text()); };
}

ActionSpec withIcon(ActionSpec action, const QString& icon)
{
    action.icon = icon;
    return action;
}

} // namespace

AccountList::AccountList(AgentPage& page, AccountListSpec given)
    : grid(page.shelf(), given.grid), page(page), spec(std::move(given))
{
    if (!spec.search.empty())
        addSearch();
    grid.load([this] { return found(); });
}

void AccountList::addSearch()
{
    std::vector<Choice> choices;
    for (const SearchedColumn& place : spec.search)
        choices.push_back({choices.size() + 1, place.text});
    searchIn = &page.add<ComboField>(spec.grid.name + "SearchCombo", "جستجو :", choices, {.width = 12});
    searchText = &page.add<TextField>(spec.grid.name + "SearchEdit", {}, FieldOptions{.width = 16});

    const auto usual = std::ranges::find_if(spec.search, &SearchedColumn::isDefault);
    searchIn->setClearable(false).setIndex(usual == spec.search.end() ? 0 : int(usual - spec.search.begin()));
    FieldSet{searchIn, searchText}.onChange([this] { grid.reload(); });
}

db::Table AccountList::found() const
{
    if (!searchText || searchText->isEmpty())
        return loaded;
    const SearchedColumn& place = spec.search[searchIn->index()];
    const auto matches = matcher(place.match, searchText->text().trimmed());
    return loaded.filtered([&](const db::Row& row) { return matches(row[place.column]); });
}

void AccountList::load()
{
    // Should the read fail, another agent's rows must not stay under this one's name.
    const auto show = qScopeGuard([this] { ui::guarded([this] { grid.reload(); }); });
    loaded = db::Table();
    if (page.hasAgent() || spec.readsWithoutAgent)
        loaded = spec.read(page.account());
}

Action& AccountList::rowAction(const ActionSpec& action, std::function<void(const db::Row&)> work)
{
    return grid.needsRow(page.action(action, [this, work] { work(grid.current()); }));
}

Action& AccountList::printAction(ActionSpec action, Paper paper)
{
    return page.action(withIcon(action, "document-print"), [this, paper] { report::preview(paper(grid.shownRows())); });
}

ui::Item AccountList::item(const ui::Items& tools, ui::Items criteria)
{
    using namespace ui;
    if (searchText)
        criteria.push_back(Row{*searchIn, *searchText});
    Items parts;
    if (!criteria.empty()) {
        criteria.push_back(Stretch());
        parts.push_back(Row(criteria));
    }
    if (!tools.empty())
        parts.push_back(Toolbar(tools));
    parts.push_back(grid);
    return Column(parts);
}

LedgerPanel::LedgerPanel(AgentPage& page, AccountListSpec spec, ActionSpec action, const QString& viewer)
    : AccountList(page, std::move(spec)),
      view(rowAction(withIcon(action, "document-preview"),
                     [viewer](const db::Row& row) { TLib::ShowDialog(viewer, row.number("MamorAccId")); }))
{
    grid.onEnter(view);
}

db::Table numbered(const db::Table& rows)
{
    return rows.withColumn("Radif", [](const db::Row& row) { return row.index() + 1; });
}

GridColumn rowNumberColumn()
{
    return col::number("Radif", "رديف").count();
}
