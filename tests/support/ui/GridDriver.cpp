#include "support/ui/GridDriver.h"

#include <QTableView>
#include <QTest>

namespace {

QTableView& viewOf(Grid& grid)
{
    return *static_cast<QTableView*>(grid.focusProxy());
}

void click(QWidget* widget, QPoint point)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    UiDriver::settle();
}

} // namespace

QStringList GridDriver::column(const QString& name) const
{
    QStringList texts;
    for (int line = 0; line < grid.size(); ++line)
        texts << grid.textAt(line, name);
    return texts;
}

QStringList GridDriver::lines() const
{
    QStringList lines;
    for (int line = 0; line < grid.size(); ++line) {
        QStringList cells;
        for (const GridColumn& column : grid.columns())
            cells << grid.textAt(line, column.name);
        lines << cells.join('|');
    }
    return lines;
}

int GridDriver::reach(const Value& key)
{
    if (!grid.locate(key))
        throw std::logic_error("The grid shows no row " + key.text().toStdString());
    return viewOf(grid).visualRect(viewOf(grid).currentIndex()).center().y();
}

void GridDriver::select(const Value& key)
{
    QWidget* const rows = viewOf(grid).viewport();
    click(rows, {rows->width() - 8, reach(key)});
    grid.setFocus();
}

void GridDriver::tick(const std::vector<Value>& keys)
{
    for (const Value& key : keys)
        click(viewOf(grid).verticalHeader()->viewport(), {8, reach(key)});
}

void GridDriver::doubleClick(const Value& key)
{
    QWidget* const rows = viewOf(grid).viewport();
    QTest::mouseDClick(rows, Qt::LeftButton, {}, {rows->width() - 8, reach(key)});
    UiDriver::settle();
}

void GridDriver::clickTitle(const QString& column)
{
    const int place = int(std::ranges::find(grid.columns(), column, &GridColumn::name) - grid.columns().begin());
    QHeaderView* const titles = viewOf(grid).horizontalHeader();
    click(titles->viewport(), {titles->sectionViewportPosition(place) + titles->sectionSize(place) / 2, 8});
}
