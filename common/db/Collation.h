#pragma once

#include <QCollator>

namespace db {

/// The one order of Persian texts: the same in both engines (see `alphabetical`) and in the grid.
const QCollator& persianCollator();

} // namespace db
