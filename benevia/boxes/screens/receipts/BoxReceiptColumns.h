#pragma once

#include "ui/grid/GridColumn.h"

/// The named columns of `boxReceipts::list` under their usual captions. `Radif` counts the rows, and
/// the amounts and the difficulty are summed.
GridColumns boxReceiptColumns(const QStringList& names);
