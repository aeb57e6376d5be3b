#pragma once

#include "bench/Charity.h"
#include "bench/Meter.h"
#include "support/ui/Explorer.h"

#include <QRegularExpression>

/// What every job works with: a clerk who agrees to everything, and two charities, of which `large` is entered.
struct Bench {
    UiDriver& user;
    Charity& large;
    Charity& small; ///< A hundredth of it.
    int rounds;
    QRegularExpression screens; ///< The names of those that are opened.

    /// For work of some milliseconds, which a single hiccup would double.
    int quickRounds() const { return rounds * rounds; }

    /// The same work on both charities.
    Comparison growthOf(int turns, const std::function<Cost(Charity&)>& work) const;
};

/// Closes and frees every screen.
void clearDesk();

// A job checks that the product and its floor really did the work, and fails like a test if not.
namespace jobs {

Comparison donorSearch(const Bench& bench);
Comparison duplicateFinder(const Bench& bench);
Comparison folderGrowth(const Bench& bench);
Comparison mergeGrowth(const Bench& bench);

Comparison receiptList(const Bench& bench);
Comparison receiptSort(const Bench& bench);
Comparison receiptRun(const Bench& bench);
Comparison receiptPay(const Bench& bench);
Comparison payGrowth(const Bench& bench);
Comparison receiptPrint(const Bench& bench);

Comparison openGrowth(const Bench& bench);

} // namespace jobs
