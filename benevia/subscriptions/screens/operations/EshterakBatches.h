#pragma once

#include "ui/patterns/Batches.h"

/// Changing the period type, the amount and the street of the ticked subscriptions, reactivating and ending them.
std::vector<Batch> subscriptionBatches();

/// Asks for the amount that a batch is to give its subscriptions. Nothing when cancelled, and for 0.
/// Throws `Refusal` for a negative one, and for a text that is no whole number.
std::optional<Rials> askNewAmount();
