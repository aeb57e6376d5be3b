// How a set of filters lays itself out.

#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/Theme.h"
#include "ui/patterns/Filters.h"

#include <QLayout>

void Filters::newPage()
{
    pageStarts.push_back(filters.size());
}

/// The panel's filters, page by page and line by line. Where a wide one does not fit, the next narrow one moves up.
std::vector<std::vector<Filter*>> Filters::pages(int columns, int lines)
{
    std::vector<std::vector<Filter*>> declared(1);
    for (size_t place = 0; place < filters.size(); ++place) {
        if (std::ranges::count(pageStarts, place) > 0)
            declared.emplace_back();
        if (filters[place].inPanel)
            declared.back().push_back(&filters[place]);
    }

    std::vector<std::vector<Filter*>> pages;
    for (std::vector<Filter*>& waiting : declared) {
        for (int cell = 0; !waiting.empty();) {
            if (cell % (columns * lines) == 0)
                pages.emplace_back();
            const int room = columns - cell % columns;
            const auto next = std::ranges::find_if(
                waiting, [&](const Filter* filter) { return std::min(filter->span, columns) <= room; });
            const bool fits = next != waiting.end();
            pages.back().push_back(fits ? *next : nullptr);
            cell += fits ? std::min((*next)->span, columns) : 1;
            if (fits)
                waiting.erase(next);
        }
    }
    return pages;
}

ui::Item Filters::panel(int columns, int lines)
{
    const auto laidOut = [columns](const std::vector<Filter*>& page) {
        ui::Items items;
        for (const Filter* filter : page)
            items.push_back(filter ? filter->item() : ui::Stretch());
        return ui::Fields(columns, items);
    };
    const auto all = pages(columns, lines);
    if (all.size() <= 1)
        return laidOut(all.empty() ? std::vector<Filter*>() : all.front());

    auto* tabs = new Tabs(form, "FilterTabs" + options.suffix);
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const auto& page : all)
        tabs->add({{QString::number(tabs->count() + 1), laidOut(page)}});

    // A filter that counts must not be forgotten on a tab that is out of view.
    const auto markPages = [tabs, all] {
        const auto counts = [](const Filter* filter) { return filter && filter->isFilled(); };
        for (int page = 0; page < tabs->count(); ++page) {
            const bool marked = std::ranges::any_of(all[page], counts);
            tabs->setTabIcon(page, marked ? theme::icon("view-filter", theme::accent) : QIcon());
        }
    };
    onChange(markPages);
    form->onOpened(markPages);
    return tabs;
}
