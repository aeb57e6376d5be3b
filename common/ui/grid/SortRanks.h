#pragma once

#include "db/Table.h"

#include <functional>
#include <vector>

/// For each of `count` values, its place among the distinct ones: NULL first, then numbers, then texts in Persian
/// order. Sorting rows by these ranks asks the collator once per distinct text instead of once per comparison.
std::vector<int> sortRanks(int count, const std::function<Value(int index)>& valueAt);
/// The same for the cells of one column of `rows`, whose texts are read where they lie.
std::vector<int> sortRanks(const db::Table& rows, int column);
