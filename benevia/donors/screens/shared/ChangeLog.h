#pragma once

#include "db/Sql.h"
#include "ui/grid/GridColumn.h"

/// The rows of `LogData` about one record, the oldest first.
Sql changesOf(const QString& table, Id key);
GridColumns changeColumns();
