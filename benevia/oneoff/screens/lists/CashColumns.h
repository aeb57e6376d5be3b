#pragma once

#include "ui/fields/FieldSet.h"
#include "ui/grid/GridColumn.h"

// What the lists of one-off receipts share.

/// The grid column for a column of `cash::receipts`.
GridColumn cashColumn(const QString& name);
GridColumns cashColumns(const QStringList& names);

/// Throws the message for a search whose criteria include a red one, such as half a date.
void requireSoundCriteria(const FieldSet& criteria);
