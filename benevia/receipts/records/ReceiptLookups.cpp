#include "receipts/records/ReceiptLookups.h"

namespace lookups {

Sql periods(const Value& type, Rows rows)
{
    return namesOf("MonthType", allOf({equals("GhabzTypeId", type), rows == Active ? "Active = 1" : Sql()}));
}

Sql receiptStates(const QString& table)
{
    return Sql(QString("SELECT %1StateId, %1StateName FROM %1State ORDER BY %1StateId").arg(table));
}

} // namespace lookups
