#include "db/Sayings.h"

#include "db/Database.h"

QString TLib::SelectHadis(Id ID)
{
    const db::Row saying = db::find("Ahadis", "ID", ID);
    if (!saying)
        return "";
    const QString dots = ' ' + QString(10, '.') + ' ';
    return saying.text("Goyandeh") + " : " + saying.text("MatnFarsi") + dots + saying.text("Sanad") + dots;
}

int TLib::MoveText(const QString& Text, QString& shown, int StringIndex, bool Move)
{
    if (Move) {
        const QString current = StringIndex == 0 ? Text : shown;
        shown = current.right(1) + current.left(current.size() - 1);
        return 1;
    }
    shown = Text.trimmed().left(StringIndex + 1);
    return shown == Text.trimmed() ? 0 : StringIndex + 1;
}
