#pragma once

#include <QStringList>

#include <vector>

namespace report {

struct Column {
    /// `Number` is for ids and counts, and has no thousands separators.
    enum Kind { Text, Number, Money, Date, Flag };

    /// A field's name, or a text with placeholders: "[Name] [Family]".
    QString field;
    QString title;
    Kind kind = Text;
    /// Summed at the end of the list, and of each group that has a `sumLabel`.
    bool sum = false;
    /// Millimetres; 0 leaves it to the content.
    double width = 0;
};

/// Neighbouring rows that agree in some fields. The rows must come sorted by them.
struct Group {
    QStringList by;
    /// Side by side above the group's rows.
    QStringList heading;
    QString sumLabel;
    QStringList totals;
    QStringList closing;
    bool newPage = false;
};

/// A report of the usual kind: heading, condition line, table, totals, page number. Its texts may hold placeholders.
/// The objects that can be set by name are CompanyNameText, ReportNameText, PrintDateMemo, WhereText and FooterMemo.
struct List {
    QString title;
    QString condition;
    QString dataset;
    /// The title of the first column, which numbers the rows; empty for no such column.
    QString rowNumber = "رديف";
    std::vector<Column> columns;
    /// Further lines under each row, each of one or more texts: {{"آدرس : [Address]", "تلفن : [Tell]"}}.
    std::vector<QStringList> lines;
    /// From the outermost inwards.
    std::vector<Group> groups;
    /// Stands before the sums of the summed columns; empty for no such row.
    QString sumLabel = "جمع کل :";
    /// Side by side in a strip under the table: {"مجموع مبلغ : [SUM(Amount)]"}.
    QStringList totals;
    /// A last line, with room to sign under it.
    QStringList closing;
    QString date = "تاریخ چاپ : [Today]";
    QString pageNumber = "صفحه [Page#] از [TotalPages#]";
    /// A list whose content is too wide for an upright page turns by itself.
    bool landscape = false;
};

} // namespace report
