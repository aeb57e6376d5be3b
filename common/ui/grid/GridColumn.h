#pragma once

#include "db/Table.h"

/// One column of a grid. Start from a function of `col` and add what is particular:
///
///     col::money("Amount", "مبلغ").sum()
struct GridColumn {
    enum class Kind { Text, Number, Money, Decimal, Date };
    using Compute = std::function<Value(const db::Row&)>;
    using Summary = std::function<QString(const db::Table& shown)>;

    /// Takes the value from the row's other columns. It is asked on every paint, so it must not read the database.
    GridColumn from(Compute compute) const;
    /// The name under which prints find a computed column.
    GridColumn named(const QString& name) const;
    /// A width in characters, in place of the one measured from the caption and the first rows.
    GridColumn width(int characters) const;

    GridColumn sortBy(const QString& column) const;
    GridColumn unsortable() const;

    /// Footers: the number of rows, the column's sum, another column's sum, a fixed text, or anything else.
    GridColumn count() const;
    GridColumn sum() const;
    GridColumn sumOf(const QString& column) const;
    GridColumn footer(const QString& text) const;
    GridColumn footer(Summary summary) const;

    Value valueIn(const db::Row& row) const { return compute ? compute(row) : row[name]; }
    QString format(const Value& value) const;
    bool isCentred() const { return kind == Kind::Number || kind == Kind::Date; }

    enum class Footer { None, Count, Sum, Text };

    QString name;
    QString caption;
    Kind kind = Kind::Text;
    Compute compute = {};
    int characters = 0;
    bool sortable = true;
    QString sortColumn = {};
    Footer footerKind = Footer::None;
    QString summedColumn = {}; ///< Empty when a Sum is the column's own.
    Summary summary = {};
};

using GridColumns = std::vector<GridColumn>;
GridColumns operator+(GridColumns first, const GridColumns& second);

namespace col {

GridColumn text(const QString& name, const QString& caption);
/// Digits as they are: a key, a count, a year, a telephone number.
GridColumn number(const QString& name, const QString& caption);
/// With thousands separators.
GridColumn money(const QString& name, const QString& caption);
/// With two decimal places.
GridColumn decimal(const QString& name, const QString& caption);
/// A Solar date or a time of day.
GridColumn date(const QString& name, const QString& caption);
/// A flag in words; NULL reads as `no`.
GridColumn flag(const QString& name, const QString& caption, const QString& yes = "بلی", const QString& no = "خیر");
/// The texts of several columns with a blank between them, such as a name and a family.
GridColumn joined(const QString& name, const QString& caption, const QStringList& parts);

} // namespace col
