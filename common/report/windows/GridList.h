#pragma once

#include "report/Report.h"

class Grid;

namespace report {

/// A list of some of a grid's rows, such as `grid.tickedRows()`, with the grid's columns and sums. `list` gives the
/// title and whatever else is wanted; `only` names the columns to print, in that order, when they are not all.
Report gridList(List list, const Grid& grid, const db::Table& rows, const QStringList& only = {});

} // namespace report
