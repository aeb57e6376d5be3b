#include "report/windows/GridList.h"

#include "ui/grid/Grid.h"

namespace report {
namespace {

Column::Kind kindOf(GridColumn::Kind kind)
{
    switch (kind) {
    case GridColumn::Kind::Number:
    case GridColumn::Kind::Decimal:
        return Column::Number;
    case GridColumn::Kind::Money:
        return Column::Money;
    case GridColumn::Kind::Date:
        return Column::Date;
    case GridColumn::Kind::Text:
        break;
    }
    return Column::Text;
}

Column columnOf(const GridColumn& column)
{
    const bool summed = column.footerKind == GridColumn::Footer::Sum && column.summedColumn.isEmpty();
    return {column.name, column.caption, kindOf(column.kind), summed};
}

} // namespace

Report gridList(List list, const Grid& grid, const db::Table& rows, const QStringList& only)
{
    const GridColumns& columns = grid.columns();
    if (only.isEmpty())
        std::ranges::transform(columns, back_inserter(list.columns), columnOf);
    for (const QString& name : only) {
        const auto found = std::ranges::find(columns, name, &GridColumn::name);
        if (found == columns.end())
            throw std::logic_error("The grid has no column " + name.toStdString());
        list.columns.push_back(columnOf(*found));
    }
    return Report::list(list, grid.inWords(rows));
}

} // namespace report
