#include "bench/Bench.h"
#include "bench/Floor.h"
#include "db/Database.h"
#include "donors/screens/merge/Edgham.h"
#include "support/ui/GridDriver.h"

#include <gtest/gtest.h>

namespace {

QString donorsWhere(const QString& condition)
{
    return "SELECT * FROM Person WHERE " + condition + " ORDER BY Family" + persianOrder() + ", Name" + persianOrder();
}

QString within(const QString& text)
{
    return '%' + text + '%';
}

} // namespace

Comparison jobs::donorSearch(const Bench& bench)
{
    const QString family = "نظري";
    PlainStatement plain(donorsWhere("Name || ' ' || Family LIKE ? OR Mobile LIKE ? OR Mobile2 LIKE ? OR Tell LIKE ?"
                                     " OR HomeTell LIKE ? OR OfficeTell LIKE ? OR Fax LIKE ?"));
    bench.user.open("DonorSearchForm");
    const GridDriver found(bench.user);
    return compare(
        bench.quickRounds(),
        [&] {
            found->clear();
            bench.user.type("SearchEdit", family);
            return costOf([&] { bench.user.press("Enter"); });
        },
        [&] { return costOf([&] { EXPECT_EQ(plain.read(QVariantList(7, within(family))), found->size()); }); });
}

Comparison jobs::duplicateFinder(const Bench& bench)
{
    PlainStatement plain(donorsWhere("PersonId <> ? AND Name LIKE ? AND Family LIKE ?"));
    bench.user.open("EdghamListForm");
    const GridDriver listed(bench.user, "MainGrid"), candidates(bench.user, "CandidateGrid");
    bench.user.focus("MainGrid");
    return compare(
        bench.quickRounds(),
        [&] {
            listed->setCurrentLine(0);
            bench.user.settle();
            return costOf([&] { bench.user.press("Down"); });
        },
        [&] {
            const db::Row donor = listed->current();
            const QVariantList values{donor.number("PersonId"), within(donor.text("Name")),
                                      within(donor.text("Family"))};
            return costOf([&] { EXPECT_EQ(plain.read(values), candidates->size()); });
        });
}

Comparison jobs::folderGrowth(const Bench& bench)
{
    const Id donor = bench.large.takeDonor();
    bench.small.takeDonor();
    return bench.growthOf(bench.quickRounds(), [&](Charity&) {
        const Cost cost = costOf([&] {
            bench.user.open("PersonDocForm", donor);
            bench.user.press("F4");
        });
        EXPECT_FALSE(GridDriver(bench.user)->isEmpty());
        return cost;
    });
}

Comparison jobs::mergeGrowth(const Bench& bench)
{
    return bench.growthOf(bench.quickRounds(), [&](Charity& charity) {
        const Id kept = charity.takeDonor(), leaving = charity.takeDonor();
        bench.user.open<TEdghamForm>({kept, leaving});
        const Cost cost = costOf([&] { bench.user.trigger("AEdgham"); });
        EXPECT_FALSE(db::exists("Person", equals("PersonId", leaving)));
        return cost;
    });
}
