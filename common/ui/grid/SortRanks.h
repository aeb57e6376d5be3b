#pragma once

#include "db/Value.h"

#include <functional>
#include <vector>

/// For each of `count` values, its place among the distinct ones: NULL first, then numbers, then texts in Persian
/// order. Sorting rows by these ranks asks the collator once per distinct text instead of once per comparison.
std::vector<int> sortRanks(int count, const std::function<Value(int index)>& valueAt);
