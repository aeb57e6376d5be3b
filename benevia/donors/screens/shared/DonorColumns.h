#pragma once

#include "ui/grid/GridColumn.h"

/// Those columns of `Person`, and `RateName`, under the captions that the donor lists give them.
GridColumns donorColumns(const QStringList& names);
/// The same under the captions of the pages that work on the whole register, which differ in a few.
GridColumns registerColumns(const QStringList& names);
