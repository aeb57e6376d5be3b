#include "bench/Bench.h"
#include "bench/Floor.h"
#include "db/Collation.h"
#include "subscriptions/records/GhabzQueries.h"
#include "support/ui/GridDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr int lastYear = Charity::thisYear - 1;

void openOnLastYear(const Bench& bench)
{
    clearDesk();
    bench.user.open("GhabzOperationForm");
    bench.user.type("YearEdit", QString::number(lastYear));
}

} // namespace

Comparison jobs::receiptList(const Bench& bench)
{
    PlainStatement plain(ghabz::list("EshterakGhabz.Year = ?").text());
    int shown = 0;
    return compare(
        bench.rounds,
        [&] {
            openOnLastYear(bench);
            const Cost cost = costOf([&] { bench.user.trigger("AFilter"); });
            shown = GridDriver(bench.user)->footerText("Radif").toInt();
            EXPECT_GE(shown, 12 * bench.large.subscriptions());
            return cost;
        },
        [&] { return costOf([&] { EXPECT_EQ(plain.read({lastYear}), shown); }); });
}

Comparison jobs::receiptSort(const Bench& bench)
{
    openOnLastYear(bench);
    bench.user.trigger("AFilter");
    GridDriver list(bench.user);
    const QStringList names = list.column("DonorStr");
    return compare(
        bench.rounds,
        [&] {
            list->sortBy("Radif");
            return costOf([&] { list.clickTitle("DonorStr"); });
        },
        [&] {
            std::vector<std::pair<QCollatorSortKey, int>> keys;
            const Cost cost = costOf([&] {
                keys.reserve(names.size());
                for (const QString& name : names)
                    keys.emplace_back(db::persianCollator().sortKey(name), int(keys.size()));
                std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            });
            EXPECT_EQ(list->textAt(0, "DonorStr"), names[keys.front().second]);
            return cost;
        });
}
