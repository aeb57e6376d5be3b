#include "db/RequireRow.h"

#include "db/Database.h"

void db::requireRow(qint64 rowsChanged, const QString& gone)
{
    if (rowsChanged == 0)
        throw Refusal(gone);
}
