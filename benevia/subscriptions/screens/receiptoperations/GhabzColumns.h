#pragma once

#include "ui/grid/GridColumn.h"

/// The three views of the receipt operations page.
namespace ghabz {

GridColumns detailColumns();
GridColumns totalsColumns();
GridColumns comparisonColumns();

} // namespace ghabz
