#pragma once

#include <QString>

namespace db {

/// Give it what `update` or `remove` answered. It refuses when they met no row: another computer has deleted it.
void requireRow(qint64 rowsChanged, const QString& gone = "این ردیف دیگر وجود ندارد.");

} // namespace db
