#pragma once

#include "db/admin/Progress.h"

namespace basewright {

enum class Letters { Arabic, Persian };

/// Gives yeh and kaf that form in every text column of every table: in all of them, or in none.
void unifyLetters(Letters form, const db::Progress& progress);

} // namespace basewright
