#pragma once

#include <QWidget>

class Grid;
class QLineEdit;
class QTableView;

/// A line of text boxes that keep in step with the columns of a grid: its filter row, or the editor of one row.
/// The box of a column is named after the strip and the column: "Filter.Family".
class CellStrip : public QWidget {
public:
    /// Hidden until it is given a place.
    CellStrip(Grid& grid, const QString& name);

    /// An empty box for each of the grid's present columns.
    void rebuild();
    const QList<QLineEdit*>& boxes() const { return boxes_; }

    void showAboveTitles();
    /// Lies over that line, or after the last, and keeps the rows where they are until uncover().
    void cover(int line);
    void uncover();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void holdRows(bool held);
    void align();
    void scrollTo(const QLineEdit& box);

    Grid& grid;
    QTableView& view;
    QList<QLineEdit*> boxes_;
    int coveredLine = -1;
};
