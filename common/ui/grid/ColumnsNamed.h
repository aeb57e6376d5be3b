#pragma once

#include "ui/grid/GridColumn.h"

/// Those of the `known` columns that have these names, in this order. Throws for a name that none has.
GridColumns columnsNamed(const GridColumns& known, const QStringList& names);
