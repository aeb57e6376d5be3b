#pragma once

#include "ui/grid/GridColumn.h"

// What the lists of one-off receipts share.

/// The grid column for a column of `cash::receipts`.
GridColumn cashColumn(const QString& name);
GridColumns cashColumns(const QStringList& names);
