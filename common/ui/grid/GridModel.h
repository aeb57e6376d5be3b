#pragma once

#include "ui/grid/GridColumn.h"
#include "ui/grid/TextMatch.h"

#include <QAbstractTableModel>

/// What a grid shows of a table: which rows, in which order, and which of them are ticked. No cell is copied.
/// A `line` counts the rows as they are shown; an `index` is a row's place in the table.
class GridModel : public QAbstractTableModel {
public:
    struct Sort {
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    GridModel(GridColumns columns, QObject* parent);

    const GridColumns& columns() const { return columns_; }
    const db::Table& table() const { return table_; }
    Sort sorting() const { return sort_; }

    /// Takes new rows, none of them ticked. Throws when they lack a column.
    void setTable(const db::Table& table, Sort sort);
    void setColumns(GridColumns columns);
    void sortBy(Sort sort);
    /// Shows only the rows that hold the text in one of the `searched` columns; in any column when there are none.
    void narrow(const TextMatch& match, const QStringList& searched);
    bool holds(int index, const TextMatch& match, const QStringList& searched) const;

    const std::vector<int>& shown() const { return shown_; }
    db::Row rowAt(int line) const;
    int lineOf(int index) const;
    QString textAt(int line, int column) const;
    QString footerText(int column) const;

    bool isTicked(int index) const { return tickTurns[index] != 0; }
    /// False when it was so already.
    bool setTicked(int index, bool ticked);
    int tickedCount() const { return tickedCount_; }
    std::vector<int> tickedInTurn() const;
    std::vector<int> tickedInSortOrder() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Value valueOf(int index, int column) const;
    void narrowRows();

    GridColumns columns_;
    db::Table table_;
    int tableTurn = 0;        ///< Counts the tables taken, so that a sort can tell whether its rows are still shown.
    std::vector<int> sources; ///< For each column, where the table holds it; -1 when it is computed.
    Sort sort_;
    TextMatch match_;
    QStringList searched_;
    std::vector<int> sorted;
    std::vector<int> shown_;
    std::vector<int> tickTurns; ///< For each row, when it was ticked; 0 when it is not.
    int lastTurn = 0;
    int tickedCount_ = 0;
};
