#include "frame/screens/dialogs/LogHistory.h"

#include "db/Database.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

void showLogHistory(const QString& TableIdName, Id TableIdValue)
{
    QString history;
    for (const db::Row& row :
         db::query(Sql("SELECT * FROM Log WHERE TableIdName = ? AND TableIdValue = ? ORDER BY LogId", TableIdName,
                       TableIdValue))) {
        history += QString("زمان :%1/%2/%3-%4-%5-%6\n%7\n\n")
                       .arg(row.text("Year"), row.text("Mounth"), row.text("Day"), row.text("Time"), row.text("Karbar"),
                            row.text("PCName"), row.text("Work"));
    }
    if (!history.isEmpty())
        TLib::ShowDialog<TLongMessageForm>({history});
}
