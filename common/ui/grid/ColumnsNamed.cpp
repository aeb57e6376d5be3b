#include "ui/grid/ColumnsNamed.h"

GridColumns columnsNamed(const GridColumns& known, const QStringList& names)
{
    GridColumns columns;
    for (const QString& name : names) {
        const auto found = std::ranges::find(known, name, &GridColumn::name);
        if (found == known.end())
            throw std::logic_error("There is no column " + name.toStdString());
        columns.push_back(*found);
    }
    return columns;
}
