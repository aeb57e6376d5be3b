#pragma once

#include "ui/patterns/Batches.h"

/// Changes the state, the street or the schedule of the ticked rows, which need `GholakPersonId`.
std::vector<Batch> placementBatches();
