#include "boxes/screens/BoxLists.h"

#include "ui/Screens.h"

GridColumns boxColumns()
{
    return {col::number("GholakNo", "ش قلک"), col::text("GholakTypeName", "نوع قلک"),
            col::number("GholakId", "سریال قلک")};
}

Filter& addLookupWithAll(Filters& filters, const QString& name, const QString& caption, const QString& column,
                         const Sql& choices)
{
    constexpr Id all = -1;
    return filters.lookup(name, caption, column, {{{all, "همه"}}, choices}).except(all, {}).startsAt(all);
}

void openBoxFolder(const db::Row& row)
{
    TLib::ShowDialog("GholakFolderForm", row.number("GholakId"));
}

void openHolderFolder(const db::Row& row)
{
    TLib::ShowDialog("TahvilFolderForm", row.number("PersonId"));
}
