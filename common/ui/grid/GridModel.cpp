#include "ui/grid/GridModel.h"

#include "core/ErrorLog.h"
#include "core/Text.h"
#include "ui/Overlays.h"
#include "ui/grid/SortRanks.h"

#include <algorithm>
#include <numeric>

GridModel::GridModel(GridColumns columns, QObject* parent) : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

void GridModel::setTable(const db::Table& table, Sort sort)
{
    // A misspelt column must fail here, inside the action that reads, and not later in the middle of a paint.
    std::vector<int> places;
    for (const GridColumn& column : columns_) {
        places.push_back(column.compute ? -1 : table.columnIndex(column.name));
        if (!column.compute && places.back() < 0 && !table.columns().isEmpty())
            throw std::logic_error("The grid's rows have no column " + column.name.toStdString());
        if (!table.isEmpty())
            column.valueIn(table[0]);
    }

    beginResetModel();
    table_ = table;
    ++tableTurn;
    sources = std::move(places);
    sorted.resize(table.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    tickTurns.assign(table.size(), 0);
    tickedCount_ = 0;
    sort_ = {};
    narrowRows();
    endResetModel();
    if (sort.column >= 0)
        sortBy(sort);
}

void GridModel::setColumns(GridColumns columns)
{
    setTable(db::Table(), {});
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void GridModel::sortBy(Sort sort)
{
    const QString& other = columns_[sort.column].sortColumn;
    const int stored = other.isEmpty() ? sources[sort.column] : table_.columnIndex(other);
    const int direction = sort.order == Qt::AscendingOrder ? 1 : -1;
    const auto ordered = [direction](std::vector<int> order, const std::vector<int>& ranks) {
        std::ranges::stable_sort(order, {}, [&](int index) { return direction * ranks[index]; });
        return order;
    };

    std::vector<int> order;
    if (stored >= 0) {
        // The receipts of a year take longer than a paint to sort, so they are sorted beside the window, from copies.
        const int turn = tableTurn;
        order =
            ui::offTheWindow([=, rows = table_, order = sorted] { return ordered(order, sortRanks(rows, stored)); });
        if (turn != tableTurn)
            return; // the events served meanwhile brought other rows, sorted already
    } else {
        order = ordered(sorted, sortRanks(table_.size(), [&](int index) {
                            return other.isEmpty() ? valueOf(index, sort.column) : table_[index][other];
                        }));
    }

    beginResetModel();
    sort_ = sort;
    sorted = std::move(order);
    narrowRows();
    endResetModel();
}

void GridModel::narrow(const TextMatch& match, const QStringList& searched)
{
    beginResetModel();
    match_ = match;
    searched_ = searched;
    narrowRows();
    endResetModel();
}

void GridModel::narrowRows()
{
    shown_ = sorted;
    if (!match_.isEmpty())
        std::erase_if(shown_, [&](int index) { return !holds(index, match_, searched_); });
}

bool GridModel::holds(int index, const TextMatch& match, const QStringList& searched) const
{
    for (int column = 0; column < int(columns_.size()); ++column) {
        if (!searched.isEmpty() && !searched.contains(columns_[column].name))
            continue;
        const int source = sources[column];
        if (source >= 0 && table_.kind(index, source) == Value::Kind::Text) {
            if (match.isIn(table_.textView(index, source)))
                return true;
        } else if (source < 0 || match.isNumeric()) {
            const Value value = valueOf(index, column);
            if (match.isIn(value.text()) || match.isIn(columns_[column].format(value)))
                return true;
        }
    }
    return false;
}

Value GridModel::valueOf(int index, int column) const
{
    if (sources[column] >= 0)
        return table_.value(index, sources[column]);
    try {
        return columns_[column].compute(table_[index]);
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
        return "؟";
    }
}

db::Row GridModel::rowAt(int line) const
{
    return line >= 0 && line < rowCount() ? table_[shown_[line]] : db::Row();
}

int GridModel::lineOf(int index) const
{
    const auto found = std::ranges::find(shown_, index);
    return found == shown_.end() ? -1 : int(found - shown_.begin());
}

QString GridModel::textAt(int line, int column) const
{
    return columns_[column].format(valueOf(shown_[line], column));
}

QString GridModel::footerText(int place) const
{
    const GridColumn& column = columns_[place];
    if (column.footerKind == GridColumn::Footer::None)
        return {};
    if (column.footerKind == GridColumn::Footer::Count)
        return QString::number(shown_.size());
    if (column.footerKind == GridColumn::Footer::Text)
        return column.summary(shown_.size() == sorted.size() ? table_ : table_.pick(shown_));

    const bool own = column.summedColumn.isEmpty();
    qint64 whole = 0;
    double real = 0;
    for (const int index : shown_) {
        const Value value = own ? valueOf(index, place) : table_[index][column.summedColumn];
        whole += value.number();
        real += value.real();
    }
    return own && column.kind == GridColumn::Kind::Decimal ? column.format(real) : TLib::StringToPrice(whole);
}

bool GridModel::setTicked(int index, bool ticked)
{
    if (isTicked(index) == ticked)
        return false;
    tickTurns[index] = ticked ? ++lastTurn : 0;
    tickedCount_ += ticked ? 1 : -1;
    return true;
}

std::vector<int> GridModel::tickedInSortOrder() const
{
    std::vector<int> ticked;
    std::ranges::copy_if(sorted, back_inserter(ticked), [&](int index) { return isTicked(index); });
    return ticked;
}

std::vector<int> GridModel::tickedInTurn() const
{
    std::vector<int> ticked = tickedInSortOrder();
    std::ranges::sort(ticked, {}, [&](int index) { return tickTurns[index]; });
    return ticked;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    return role == Qt::DisplayRole ? textAt(cell.row(), cell.column()) : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        // A caption wraps when the view folds the captions onto two lines.
        return int((columns_[section].isCentred() ? Qt::AlignCenter : Qt::AlignLeading | Qt::AlignVCenter) |
                   Qt::TextWordWrap);
    return role == Qt::DisplayRole ? columns_[section].caption : QVariant();
}
