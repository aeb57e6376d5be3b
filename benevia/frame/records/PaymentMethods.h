#pragma once

#include "core/Types.h"

/// The `PardakhtTypeId` under which payments from a donor's credit are booked.
inline constexpr Id creditMethod = 1;
