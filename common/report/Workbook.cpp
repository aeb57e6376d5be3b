#include "report/Workbook.h"

#include "core/Failure.h"
#include "core/Files.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace report {
namespace {

constexpr qint64 largestExactNumber = 999'999'999'999'999;
constexpr int longestText = 32767;
enum NumberFormat { General, Whole, Amount };

/// Wide enough for what the first rows hold, so that no number shows as "####".
std::vector<double> widthsFor(const db::Table& rows)
{
    constexpr int samples = 500;
    constexpr double narrowest = 10, widest = 50;
    std::vector<double> widths(rows.columns().size(), narrowest);
    for (int row = 0; row < rows.size(); row += rows.size() / samples + 1)
        for (int column = 0; column < rows.columns().size(); ++column)
            widths[column] = std::clamp(double(rows.value(row, column).text().size()) + 3, widths[column], widest);
    return widths;
}

} // namespace

Workbook::Workbook(QString path, std::vector<double> columnWidths)
    : path(std::move(path)), columnWidths(std::move(columnWidths))
{
    if (!folder.isValid())
        check(LXW_ERROR_CREATING_TMPFILE);
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = scratch.data()};
    workbook = workbook_new_opt(QFile::encodeName(draftPath()).constData(), &options);
    if (!workbook)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);

    for (const bool bold : {false, true}) {
        for (lxw_format*& format : formats[bold]) {
            format = workbook_add_format(workbook);
            if (bold)
                format_set_bold(format);
        }
        // The general format would show a receipt's number as 1.40307E+14.
        format_set_num_format(formats[bold][Whole], "0");
        format_set_num_format(formats[bold][Amount], "#,##0");
    }
}

Workbook::~Workbook()
{
    // Only closing releases the library's scratch files.
    if (workbook)
        workbook_close(workbook);
}

void Workbook::nextRow()
{
    if (!sheet || ++row == LXW_ROW_MAX)
        addSheet();
}

void Workbook::addSheet()
{
    sheet = workbook_add_worksheet(workbook, nullptr);
    if (!sheet)
        check(LXW_ERROR_CREATING_TMPFILE);
    row = 0;
    worksheet_right_to_left(sheet);
    for (lxw_col_t column = 0; column < columnWidths.size(); ++column)
        worksheet_set_column(sheet, column, column, columnWidths[column], nullptr);
}

void Workbook::write(int column, const Value& value, Look look)
{
    const auto& format = formats[look.bold];
    const Value::Kind kind = value.kind();
    const auto at = lxw_col_t(column);
    if (kind == Value::Kind::Integer && value.number() >= -largestExactNumber && value.number() <= largestExactNumber) {
        check(worksheet_write_number(sheet, row, at, double(value.number()), format[look.separators ? Amount : Whole]));
    } else if (kind == Value::Kind::Real) {
        check(worksheet_write_number(sheet, row, at, value.real(), format[look.separators ? Amount : General]));
    } else if (kind != Value::Kind::Null && kind != Value::Kind::Bytes) {
        const QByteArray text = value.text().left(longestText).toUtf8();
        check(worksheet_write_string(sheet, row, at, text.constData(), format[General]));
    }
}

void Workbook::save()
{
    check(workbook_close(std::exchange(workbook, nullptr)));
    copyFile(draftPath(), path);
}

void Workbook::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw Failure("فایل اکسل ساخته نشد:\n" + path + '\n' + lxw_strerror(lxw_error(error)));
}

} // namespace report

void TLib::exportexcel(const QString& DestName, const db::Table& Data, const report::Progress& progress)
{
    report::Workbook workbook(DestName, report::widthsFor(Data));
    for (int row = 0; row < Data.size(); ++row) {
        workbook.nextRow();
        for (int column = 0; column < Data.columns().size(); ++column)
            workbook.write(column, Data.value(row, column));
        if (progress)
            progress(row + 1, Data.size());
    }
    workbook.save();
}
