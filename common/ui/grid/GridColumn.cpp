#include "ui/grid/GridColumn.h"

#include "core/Text.h"

namespace {

template <class Member, class Given>
GridColumn with(GridColumn column, Member GridColumn::*member, Given&& value)
{
    column.*member = std::forward<Given>(value);
    return column;
}

} // namespace

GridColumn GridColumn::from(Compute compute) const
{
    return with(*this, &GridColumn::compute, std::move(compute));
}

GridColumn GridColumn::named(const QString& name) const
{
    return with(*this, &GridColumn::name, name);
}

GridColumn GridColumn::width(int characters) const
{
    return with(*this, &GridColumn::characters, characters);
}

GridColumn GridColumn::sortBy(const QString& column) const
{
    return with(*this, &GridColumn::sortColumn, column);
}

GridColumn GridColumn::unsortable() const
{
    return with(*this, &GridColumn::sortable, false);
}

GridColumn GridColumn::count() const
{
    return with(*this, &GridColumn::footerKind, Footer::Count);
}

GridColumn GridColumn::sum() const
{
    return with(*this, &GridColumn::footerKind, Footer::Sum);
}

GridColumn GridColumn::sumOf(const QString& column) const
{
    return with(sum(), &GridColumn::summedColumn, column);
}

GridColumn GridColumn::footer(const QString& text) const
{
    return footer([text](const db::Table&) { return text; });
}

GridColumn GridColumn::footer(Summary summary) const
{
    return with(with(*this, &GridColumn::footerKind, Footer::Text), &GridColumn::summary, std::move(summary));
}

QString GridColumn::format(const Value& value) const
{
    const bool numeric = value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real;
    if (numeric && kind == Kind::Money)
        return TLib::StringToPrice(value.number());
    if (numeric && kind == Kind::Decimal)
        return QString::number(value.real(), 'f', 2);
    return value.text();
}

GridColumns operator+(GridColumns first, const GridColumns& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

namespace col {

GridColumn text(const QString& name, const QString& caption)
{
    return {name, caption, GridColumn::Kind::Text};
}

GridColumn number(const QString& name, const QString& caption)
{
    return {name, caption, GridColumn::Kind::Number};
}

GridColumn money(const QString& name, const QString& caption)
{
    return {name, caption, GridColumn::Kind::Money};
}

GridColumn decimal(const QString& name, const QString& caption)
{
    return {name, caption, GridColumn::Kind::Decimal};
}

GridColumn date(const QString& name, const QString& caption)
{
    return {name, caption, GridColumn::Kind::Date};
}

GridColumn flag(const QString& name, const QString& caption, const QString& yes, const QString& no)
{
    return text(name, caption).from([=](const db::Row& row) { return row.flag(name) ? yes : no; });
}

GridColumn joined(const QString& name, const QString& caption, const QStringList& parts)
{
    return text(name, caption).from([parts](const db::Row& row) {
        QStringList texts;
        for (const QString& part : parts)
            texts << row.text(part);
        return texts.join(' ').trimmed();
    });
}

} // namespace col
