#pragma once

#include "report/template/ListLayout.h"

namespace report {

/// The columns of a list: how wide each is, and the rows of titles, values and sums that they make.
class ListTable {
public:
    ListTable(const List& list, const ContentWidth& contentWidth);

    double naturalWidth() const;
    /// Shares out spare room; where room is short, takes a smaller font and lets the widest texts wrap.
    void fitTo(double width);
    /// Where the column after the row number starts.
    double indent() const { return numbered ? columns.front().width : 0; }

    void addTitles(Band& band) const;
    void addValues(Band& band) const;
    /// Adds nothing without a label or a summed column.
    void addSums(Band& band, const QString& label) const;

private:
    Object cell(const Column& column, const QString& styles) const;
    double widthFor(const Column& column, const ContentWidth& contentWidth) const;
    void addRow(Band& band, double height, const std::function<Object(const Column&)>& cellOf) const;
    void scale(double factor);

    std::vector<Column> columns;
    bool numbered;
    double fontSize = 8.5;
};

} // namespace report
