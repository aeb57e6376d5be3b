#include "report/template/ListTable.h"

#include "report/layout/TextBlock.h"

#include <algorithm>

namespace report {
namespace {

constexpr double rowHeight = 6.5;
constexpr double smallestFont = 7;
constexpr double widestText = 65;
constexpr double narrowestText = 18;

double usualWidth(Column::Kind kind)
{
    switch (kind) {
    case Column::Text:
        return 28;
    case Column::Number:
        return 16;
    case Column::Money:
        return 25;
    case Column::Date:
        return 20;
    case Column::Flag:
        return 10;
    }
    return 0;
}

} // namespace

ListTable::ListTable(const List& list, const ContentWidth& contentWidth)
    : columns(list.columns), numbered(!list.rowNumber.isEmpty())
{
    if (numbered)
        columns.insert(columns.begin(), {"Line#", list.rowNumber, Column::Number, false, 11});
    for (Column& column : columns)
        if (column.width == 0)
            column.width = widthFor(column, contentWidth);
}

double ListTable::widthFor(const Column& column, const ContentWidth& contentWidth) const
{
    const Object value = cell(column, "bold");
    double width = contentWidth ? std::min(contentWidth(value), widestText) : usualWidth(column.kind);
    if (contentWidth && column.sum) {
        Object sum = value;
        sum.text = "[SUM(" + column.field + ")]";
        width = std::max(width, contentWidth(sum));
    }
    // A title may wrap, but not inside a word, and a long one not into many lines.
    width = std::max(width, textWidth(column.title, value.style) * 0.6);
    for (const QString& word : column.title.split(' '))
        width = std::max(width, textWidth(word, value.style));
    return width + 1;
}

double ListTable::naturalWidth() const
{
    double width = 0;
    for (const Column& column : columns)
        width += column.width;
    return width;
}

void ListTable::scale(double factor)
{
    for (Column& column : columns)
        column.width *= factor;
}

void ListTable::fitTo(double width)
{
    if (naturalWidth() > width) {
        const double smaller = std::max(smallestFont, std::floor(2 * fontSize * width / naturalWidth() + 1) / 2);
        scale(smaller / fontSize);
        fontSize = smaller;
    }
    const auto slack = [](const Column& column) {
        return column.kind == Column::Text ? column.width - narrowestText : 0;
    };
    while (naturalWidth() > width) {
        Column& widest = *std::ranges::max_element(columns, {}, slack);
        if (slack(widest) <= 0)
            break;
        widest.width -= 0.5;
    }
    if (columns.size() > std::size_t(numbered)) {
        const double first = indent();
        scale((width - first) / (naturalWidth() - first));
        if (numbered)
            columns.front().width = first;
    }
}

Object ListTable::cell(const Column& column, const QString& styles) const
{
    Object object{.text = column.field.contains('[') ? column.field : '[' + column.field + ']',
                  .style = builtInStyle(styles),
                  .grow = column.kind == Column::Text};
    object.style.size = fontSize;
    object.style.align = column.kind == Column::Text ? Align::Right : Align::Center;
    if (column.kind == Column::Money) {
        object.format = Format::Money;
        // The units of a column of amounts stand under each other.
        object.style.align = Align::Right;
    } else if (column.kind == Column::Flag) {
        object.format = Format::Flag;
    }
    return object;
}

void ListTable::addRow(Band& band, double height, const std::function<Object(const Column&)>& cellOf) const
{
    double x = 0;
    for (const Column& column : columns) {
        band.objects.push_back(cellOf(column));
        band.objects.back().rect = {x, band.height, column.width, height};
        x += column.width;
    }
    band.height += height;
}

void ListTable::addTitles(Band& band) const
{
    addRow(band, rowHeight + 1, [this](const Column& column) {
        return Object{.text = column.title, .style = cell(column, "head").style, .grow = true};
    });
}

void ListTable::addValues(Band& band) const
{
    addRow(band, rowHeight, [this](const Column& column) { return cell(column, {}); });
}

void ListTable::addSums(Band& band, const QString& label) const
{
    const auto unsummed = std::ranges::find_if(columns, &Column::sum) - columns.begin();
    if (label.isEmpty() || unsummed == std::ssize(columns))
        return;

    const auto start = std::ssize(band.objects);
    addRow(band, rowHeight + 1, [this](const Column& column) {
        return Object{.text = column.sum ? "[SUM(" + column.field + ")]" : QString(),
                      .style = cell(column, "total").style};
    });
    if (unsummed == 0)
        return;

    // The label spans the columns before the first sum.
    const auto first = band.objects.begin() + start;
    first->rect.setRight(first[unsummed].rect.left());
    first->text = label;
    first->style.align = Align::Left;
    first->style.padding = unsummed > 1 ? 3 : 0.5;
    band.objects.erase(first + 1, first + unsummed);
}

} // namespace report
