#pragma once

#include "oneoff/records/CashClass.h"

namespace cash {

/// Stores a draft and marks its donor as a payer, as one operation. Only once it is done does `receipt` take the
/// stored row, so that the entry can try again with its own.
Outcome saveDraft(TCash& receipt);

/// The usual units of goods. Any other may be typed.
const QStringList& units();
/// The `Babat` of a gift of goods, which is the only place where its unit is kept.
QString goodsPurpose(qint64 count, const QString& unit, const QString& goods);
/// Reads the unit back. When the goods have been renamed since, only one of the usual units can be found; failing
/// that, the answer is the first of them.
QString unitIn(const QString& purpose, qint64 count, const QString& goods);

} // namespace cash
