#pragma once

#include "db/Table.h"

namespace TLib {

/// Appends {"name": [one object of texts for each row]} to the file. A failure is logged and gives false.
bool AdoQuerytoJSON(const QString& name, const db::Table& DataSet, const QString& filename);

} // namespace TLib
