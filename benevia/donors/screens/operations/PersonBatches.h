#pragma once

#include "ui/patterns/Batches.h"

/// The tools of the donor operations page, over its flagged donors: the batch menu, the print menu, SMS and export.
/// The grid must store its ticks in `Selected`.
ui::Items addPersonBatches(Batches& batches);
