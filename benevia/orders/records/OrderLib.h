#pragma once

#include "core/Types.h"

/// The key of this branch's next ceremony owner. Only within a transaction.
Id NewCeremonyOwnerId();

/// The fee for sending a product again to the seventh-day ceremony; 0 unless the setting is a whole number.
Rials ReadAutoSendForHaftehPrice();
