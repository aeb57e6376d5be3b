#pragma once

#include "ui/grid/GridColumn.h"

/// The grid column of that name, for the rows of `zebh::receipts`.
GridColumn zebhColumn(const QString& name);
GridColumns zebhColumns(const QStringList& names);
/// The same under the caption that one list gives it.
GridColumn zebhColumn(const QString& name, const QString& caption);
/// "IsLiveStr", with a list's own word for a hand-over of meat.
GridColumn receiveMethodColumn(const QString& meat);
