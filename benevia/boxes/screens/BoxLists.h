#pragma once

#include "ui/grid/GridColumn.h"
#include "ui/patterns/Filters.h"

// What the lists of boxes and of their holders have in common.

/// GholakNo, GholakTypeName and GholakId.
GridColumns boxColumns();
/// A lookup that starts at "همه", which leaves every row in.
Filter& addLookupWithAll(Filters& filters, const QString& name, const QString& caption, const QString& column,
                         const Sql& choices);

/// The folder of the row's `GholakId`.
void openBoxFolder(const db::Row& row);
/// The box folder of the row's `PersonId`.
void openHolderFolder(const db::Row& row);
