#pragma once

#include "donors/records/Lookups.h"

namespace lookups {

/// The periods of a year for one type; none for NULL.
Sql periods(const Value& type, Rows rows = All);
/// The states of the receipts of one table: "EshterakGhabz".
Sql receiptStates(const QString& table);

} // namespace lookups
