#pragma once

#include "ui/grid/GridColumn.h"

/// The named columns of `boxReceipts::list` under their usual captions. `Radif` counts the rows, and
/// the amounts and the difficulty are summed.
/// `captions` holds those that a list words in its own way.
GridColumns boxReceiptColumns(const QStringList& names, const QHash<QString, QString>& captions = {});
