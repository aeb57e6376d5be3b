#include "bench/Bench.h"
#include "ui/grid/Grid.h"

#include <map>

namespace {

/// A screen that opens with this many more rows in the large charity lists a growing table.
constexpr int growingRows = 200;

int rowsListedIn(const Form& form)
{
    int rows = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (const auto* grid = dynamic_cast<const Grid*>(widget); grid && grid->isVisible())
            rows += grid->size();
    }
    return rows;
}

struct Opening {
    const ScreenEntry* screen;
    Comparison costs;
    bool listsGrowingTable;
};

Opening timeOpening(const Bench& bench, const ScreenEntry& screen, int turns)
{
    std::map<const Charity*, int> rows;
    const Comparison costs = bench.growthOf(turns, [&](Charity& charity) {
        const Form* form = nullptr;
        const Cost cost = costOf([&] { form = &bench.user.open(screen.name, screen.sample); });
        rows[&charity] = rowsListedIn(*form);
        return cost;
    });
    return {&screen, costs, rows[&bench.large] - rows[&bench.small] > growingRows};
}

void tell(const char* what, const Opening& opening)
{
    qInfo("  %s %s: %.0f ms against %.0f, frozen for %.0f", qPrintable(opening.screen->name), what,
          opening.costs.product.milliseconds, opening.costs.floor.milliseconds,
          opening.costs.product.frozenMilliseconds);
}

} // namespace

Comparison jobs::openGrowth(const Bench& bench)
{
    bench.user.onOtherDialogs([] {});
    std::vector<Opening> openings;
    for (const ScreenEntry* screen : Catalogue::all()) {
        if (!bench.screens.match(screen->name).hasMatch())
            continue;
        Opening opening = timeOpening(bench, *screen, 1);
        if (opening.listsGrowingTable)
            tell("lists a growing table", opening);
        else
            openings.push_back(opening);
    }

    // A single opening is easily disturbed, so each that may be the worst is timed again, with care: an opening takes
    // some milliseconds, like the other jobs that grow.
    constexpr size_t told = 5;
    std::vector<Opening> worst;
    const auto ratio = [](const Opening& opening) { return opening.costs.ratio(); };
    std::ranges::sort(openings, std::greater(), ratio);
    for (const Opening& opening : openings) {
        if (worst.size() >= told && ratio(opening) <= ratio(worst.front()))
            break;
        worst.push_back(timeOpening(bench, *opening.screen, bench.quickRounds()));
        std::ranges::sort(worst, std::greater(), ratio);
    }
    for (const Opening& opening : worst | std::views::take(told))
        tell("is among the worst", opening);
    return worst.empty() ? Comparison() : worst.front().costs;
}
