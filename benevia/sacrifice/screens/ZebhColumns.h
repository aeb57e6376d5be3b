#pragma once

#include "ui/grid/GridColumn.h"

class Form;
class Grid;

/// The grid column of that name, for the rows of `zebh::receipts`.
GridColumn zebhColumn(const QString& name);
GridColumns zebhColumns(const QStringList& names);
/// The same under the caption that one list gives it.
GridColumn zebhColumn(const QString& name, const QString& caption);

/// Has the form's information label say so whenever the grid is read and comes back empty.
void tellWhenEmpty(Form& form, Grid& grid);
