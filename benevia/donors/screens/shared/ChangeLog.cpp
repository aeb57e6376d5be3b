#include "donors/screens/shared/ChangeLog.h"

Sql changesOf(const QString& table, Id key)
{
    return Sql("SELECT * FROM LogData WHERE TableName = ? AND TableId = ? ORDER BY Date, LogDataId", table, key);
}

GridColumns changeColumns()
{
    return {col::number("LogDataId", "شماره"),
            col::date("Date", "تاريخ"),
            col::text("FieldName", "فيلد تغيير داده شده"),
            col::text("OldValue", "مقدار قبلي"),
            col::text("NewValue", "مقدار جديد"),
            col::text("Karbar", "كاربر تغيير دهنده")};
}
