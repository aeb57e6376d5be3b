#pragma once

#include "db/Value.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Row;

/// Rows in memory, nine bytes a cell beside their texts. Copies share them. Column names ignore case.
class Table {
public:
    class Iterator;

    explicit Table(QStringList columns = {});
    Table(QStringList columns, const std::vector<std::vector<Value>>& rows);

    const QStringList& columns() const;
    /// -1 when there is no such column.
    int columnIndex(QAnyStringView name) const;
    int size() const;
    bool isEmpty() const { return size() == 0; }

    /// An index out of range gives the missing row.
    Row operator[](int row) const;
    Iterator begin() const;
    Iterator end() const;

    Value value(int row, int column) const;
    Value::Kind kind(int row, int column) const;
    /// A text cell without a copy; empty for the other kinds. Valid until the table changes.
    QStringView textView(int row, int column) const;

    std::vector<qint64> numbers(QAnyStringView column) const;
    QStringList texts(QAnyStringView column) const;
    qint64 sum(QAnyStringView column) const;

    /// One value for each column.
    void append(const std::vector<Value>& row);
    /// The rows with these indexes, in this order.
    Table pick(const std::vector<int>& rows) const;
    Table filtered(const std::function<bool(const Row&)>& keep) const;
    /// These rows with one more column, or with that column replaced.
    Table withColumn(const QString& name, const std::function<Value(const Row&)>& compute) const;

private:
    friend class Row;
    struct Cells;

    int existingColumn(QAnyStringView name) const;
    std::vector<Value> rowValues(int row) const;

    std::shared_ptr<Cells> cells_;
};

/// One row of a table, which it keeps alive. The missing row is false and holds NULL under every name; asking an
/// existing row for a column that it lacks is a programming error, and throws.
class Row {
public:
    Row() = default;

    explicit operator bool() const { return index_ >= 0; }
    const Table& table() const { return table_; }
    int index() const { return index_; }
    bool has(QAnyStringView column) const { return table_.columnIndex(column) >= 0; }

    Value operator[](QAnyStringView column) const;
    Value at(int column) const;
    /// A table of this row alone.
    Table alone() const { return table_.pick({index_}); }

    qint64 number(QAnyStringView column) const { return (*this)[column].number(); }
    double real(QAnyStringView column) const { return (*this)[column].real(); }
    bool flag(QAnyStringView column) const { return (*this)[column].flag(); }
    QString text(QAnyStringView column) const { return (*this)[column].text(); }
    bool isNull(QAnyStringView column) const { return (*this)[column].isNull(); }
    template <class Enum>
    Enum as(QAnyStringView column) const
    {
        return static_cast<Enum>(number(column));
    }

private:
    friend class Table;
    Row(Table table, int index) : table_(std::move(table)), index_(index) {}

    Table table_;
    int index_ = -1;
};

class Table::Iterator {
public:
    using value_type = Row;
    using difference_type = int;

    Iterator() = default;
    Iterator(const Table* table, int index) : table_(table), index_(index) {}

    Row operator*() const { return (*table_)[index_]; }
    Iterator& operator++() { return ++index_, *this; }
    Iterator operator++(int) { return {table_, index_++}; }
    bool operator==(const Iterator&) const = default;

private:
    const Table* table_ = nullptr;
    int index_ = 0;
};

} // namespace db
