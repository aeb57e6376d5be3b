#pragma once

#include "core/Types.h"

// The keys that this branch's next rows take. Only within a transaction; the records take their own when saved.
Id NewZebhGhabzId();
Id NewZebhOrderId();
