#include "donors/records/Calls.h"

#include "core/VRVar.h"
#include "db/RequireRow.h"

namespace {

Sql callIs(Id call, Id record)
{
    return Sql("LogCallId = ? AND TableId = ?", call, record);
}

} // namespace

Sql CallLog::list() const
{
    return Sql("SELECT * FROM LogCall WHERE TableName = ? AND TableId = ? AND PersonId = ? ORDER BY LogCallId", table,
               record, donor);
}

db::Row CallLog::read(Id call) const
{
    return db::queryRow(Sql("SELECT * FROM LogCall WHERE ?", callIs(call, record)));
}

void CallLog::save(Id edited, const db::Edit& edit) const
{
    if (edited != 0) {
        if (!read(edited))
            throw Refusal(NoSuchCallText);
        db::updateEdits({"LogCall", "LogCallId", edited, NoSuchCallText}, edit);
        return;
    }
    db::insertNumbered("LogCall", "LogCallId",
                       edit.entered + db::Columns{{"BranchId", CurrentBranchId},
                                                  {"PersonId", donor},
                                                  {"TableName", table},
                                                  {"TableId", record},
                                                  {"UserId", CurrentUserId}});
}

void CallLog::remove(Id call) const
{
    db::remove("LogCall", callIs(call, record));
}
