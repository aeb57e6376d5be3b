#include "db/Log.h"

#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Database.h"

void TLib::SetLog(const QString& Work, const QString& FormName, const QString& ActionName, const QString& TableIdName,
                  Id TableIdValue, const QString& Cmnt)
{
    if (UserFullName.isEmpty())
        return;
    db::insertAtBranch("Log", "LogId",
                       {{"Year", TodaySolarDate.left(4)},
                        {"Mounth", TodaySolarDate.mid(5, 2)},
                        {"Day", TodaySolarDate.mid(8, 2)},
                        {"Time", currentTimeText()},
                        {"PCName", ComputerNameText},
                        {"UserId", CurrentUserId},
                        {"Karbar", UserFullName},
                        {"FormName", FormName},
                        {"ActionName", ActionName},
                        {"TableIdName", TableIdName},
                        {"TableIdValue", TableIdValue},
                        {"Work", Work},
                        {"Cmnt", Cmnt}});
}

void TLib::SetLogData(const QString& TableName, Id TableId, const QString& FieldName, const QString& OldValue,
                      const QString& NewValue)
{
    db::insertAtBranch("LogData", "LogDataId",
                       {{"TableName", TableName},
                        {"TableId", TableId},
                        {"FieldName", FieldName},
                        {"OldValue", OldValue},
                        {"NewValue", NewValue},
                        {"Date", TodaySolarDate},
                        {"Karbar", UserFullName},
                        {"UserId", CurrentUserId}});
}
