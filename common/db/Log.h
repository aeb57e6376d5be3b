#pragma once

#include "db/Value.h"

// The rows join the open transaction, so work that is rolled back leaves no trace. Errors pass to the caller.

namespace TLib {

/// Records in `Log` what the user did. `TableIdName` is the kind of record and `TableIdValue` its key.
void SetLog(const QString& Work, const QString& FormName, const QString& ActionName, const QString& TableIdName,
            Id TableIdValue, const QString& Cmnt = {});

/// Records in `LogData` that one field changed.
void SetLogData(const QString& TableName, Id TableId, const QString& FieldName, const QString& OldValue,
                const QString& NewValue);

} // namespace TLib
