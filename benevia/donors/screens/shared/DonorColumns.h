#pragma once

#include "ui/grid/GridColumn.h"

/// Those columns of `Person`, and `RateName`, under the captions that the donor lists give them.
GridColumns donorColumns(const QStringList& names);
