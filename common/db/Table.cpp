#include "db/Table.h"

#include <bit>
#include <deque>
#include <stdexcept>
#include <string>

namespace db {

/// Row by row, a kind and eight bytes for each cell: the number itself, or where the text or the bytes are kept.
struct Table::Cells {
    /// Texts lie in blocks, so that a large table never needs twice its room in order to grow.
    static constexpr int blockBits = 20;
    struct TextPlace {
        quint32 block : 32 - blockBits;
        quint32 start : blockBits;
        quint32 length;
    };

    QStringList columns;
    int rows = 0;
    std::vector<Value::Kind> kinds;
    std::deque<qint64> payloads;
    std::vector<std::u16string> texts;
    std::vector<QByteArray> blobs;

    size_t place(int row, int column) const { return size_t(row) * columns.size() + column; }

    QStringView textAt(size_t cell) const
    {
        const auto where = std::bit_cast<TextPlace>(payloads[cell]);
        return {texts[where.block].data() + where.start, qsizetype(where.length)};
    }

    /// A text that repeats the one above it, as states, periods and dates do, is not kept again.
    qint64 storeText(QStringView text)
    {
        if (rows > 0) {
            const size_t above = payloads.size() - columns.size();
            if (kinds[above] == Value::Kind::Text && textAt(above) == text)
                return payloads[above];
        }
        if (texts.empty() || texts.back().size() + text.size() >= 1 << blockBits)
            texts.emplace_back();
        const TextPlace where{quint32(texts.size() - 1), quint32(texts.back().size()), quint32(text.size())};
        texts.back().append(text.utf16(), text.size());
        return std::bit_cast<qint64>(where);
    }

    /// The payload of the next cell.
    qint64 store(const Value& value)
    {
        switch (value.kind()) {
        case Value::Kind::Null:
            break;
        case Value::Kind::Integer:
            return value.number();
        case Value::Kind::Real:
            return std::bit_cast<qint64>(value.real());
        case Value::Kind::Text:
            return storeText(value.text());
        case Value::Kind::Bytes:
            blobs.push_back(value.bytes());
            return qint64(blobs.size()) - 1;
        }
        return 0;
    }
};

Table::Table(QStringList columns)
{
    static const auto nothing = std::make_shared<Cells>();
    cells_ = columns.isEmpty() ? nothing : std::make_shared<Cells>(std::move(columns));
}

Table::Table(QStringList columns, const std::vector<std::vector<Value>>& rows) : Table(std::move(columns))
{
    for (const auto& row : rows)
        append(row);
}

const QStringList& Table::columns() const
{
    return cells_->columns;
}

int Table::columnIndex(QAnyStringView name) const
{
    const QString wanted = name.toString();
    for (int index = 0; const QString& column : std::as_const(cells_->columns)) {
        if (column.size() == wanted.size() && column.compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
        ++index;
    }
    return -1;
}

int Table::existingColumn(QAnyStringView name) const
{
    const int column = columnIndex(name);
    if (column < 0)
        throw std::out_of_range(("No column " + name.toString() + " among " + columns().join(", ")).toStdString());
    return column;
}

int Table::size() const
{
    return cells_->rows;
}

Row Table::operator[](int row) const
{
    return {*this, row >= 0 && row < size() ? row : -1};
}

Table::Iterator Table::begin() const
{
    return {this, 0};
}

Table::Iterator Table::end() const
{
    return {this, size()};
}

Value::Kind Table::kind(int row, int column) const
{
    return cells_->kinds[cells_->place(row, column)];
}

Value Table::value(int row, int column) const
{
    const qint64 payload = cells_->payloads[cells_->place(row, column)];
    switch (kind(row, column)) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Integer:
        return payload;
    case Value::Kind::Real:
        return std::bit_cast<double>(payload);
    case Value::Kind::Text:
        return textView(row, column).toString();
    case Value::Kind::Bytes:
        return cells_->blobs[payload];
    }
    return {};
}

QStringView Table::textView(int row, int column) const
{
    return kind(row, column) == Value::Kind::Text ? cells_->textAt(cells_->place(row, column)) : QStringView();
}

std::vector<qint64> Table::numbers(QAnyStringView column) const
{
    std::vector<qint64> found;
    for (int row = 0, index = isEmpty() ? 0 : existingColumn(column); row < size(); ++row)
        found.push_back(value(row, index).number());
    return found;
}

QStringList Table::texts(QAnyStringView column) const
{
    QStringList found;
    for (const Row& row : *this)
        found << row.text(column);
    return found;
}

qint64 Table::sum(QAnyStringView column) const
{
    qint64 total = 0;
    for (const qint64 number : numbers(column))
        total += number;
    return total;
}

void Table::append(const std::vector<Value>& row)
{
    if (qsizetype(row.size()) != columns().size())
        throw std::logic_error("A row must have one value for each of: " + columns().join(", ").toStdString());
    if (cells_.use_count() > 1)
        cells_ = std::make_shared<Cells>(*cells_);
    for (const Value& value : row) {
        cells_->kinds.push_back(value.kind());
        cells_->payloads.push_back(cells_->store(value));
    }
    ++cells_->rows;
}

std::vector<Value> Table::rowValues(int row) const
{
    std::vector<Value> values;
    values.reserve(columns().size() + 1);
    for (int column = 0; column < columns().size(); ++column)
        values.push_back(value(row, column));
    return values;
}

Table Table::pick(const std::vector<int>& rows) const
{
    Table picked(columns());
    for (const int row : rows)
        picked.append(rowValues(row));
    return picked;
}

Table Table::filtered(const std::function<bool(const Row&)>& keep) const
{
    std::vector<int> kept;
    for (const Row& row : *this) {
        if (keep(row))
            kept.push_back(row.index());
    }
    return pick(kept);
}

Table Table::withColumn(const QString& name, const std::function<Value(const Row&)>& compute) const
{
    Table wider(columnIndex(name) < 0 ? columns() + QStringList{name} : columns());
    const int column = wider.columnIndex(name);
    for (const Row& row : *this) {
        std::vector<Value> values = rowValues(row.index());
        values.resize(wider.columns().size());
        values[column] = compute(row);
        wider.append(values);
    }
    return wider;
}

Value Row::operator[](QAnyStringView column) const
{
    return *this ? table_.value(index_, table_.existingColumn(column)) : Value();
}

Value Row::at(int column) const
{
    return *this ? table_.value(index_, column) : Value();
}

} // namespace db
