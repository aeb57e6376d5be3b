#pragma once

#include "ui/grid/GridColumn.h"

/// Columns for the rows of `orders::products()`, by name.
GridColumns orderColumns(const QStringList& names);
