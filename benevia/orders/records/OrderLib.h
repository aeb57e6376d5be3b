#pragma once

#include "core/Types.h"

// The keys that this branch's next rows take. Only within a transaction; the records take their own when saved.
Id NewCeremonyId();
Id NewCeremonyOwnerId();
Id NewOrderGhabzId();
Id NewProductOrderId();
Id NewPlaceId();

/// The fee for sending a product again to the seventh-day ceremony; 0 unless the setting is a whole number.
Rials ReadAutoSendForHaftehPrice();
