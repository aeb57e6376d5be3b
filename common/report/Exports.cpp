#include "report/Exports.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "report/Workbook.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <future>
#include <numeric>

namespace report {
namespace {

QByteArray contentOf(const std::function<void(QIODevice&)>& write)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    write(content);
    return content.data();
}

/// Writes the file on a second thread: the disk may take its time to keep it, and the windows paint meanwhile.
void writeAside(const QString& path, const QByteArray& content, const Progress& progress)
{
    std::future<void> written = std::async(std::launch::async, [&] { writeFile(path, content); });
    while (written.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout)
        if (progress)
            progress(1, 1);
    written.get();
}

void forEachPage(const Document& document, const Progress& progress, const std::function<void(int)>& work)
{
    for (int page = 0; page < document.pageCount(); ++page) {
        work(page);
        if (progress)
            progress(page + 1, document.pageCount());
    }
}

/// The places of the cells in the fullest line of the data, which become the columns of a sheet.
std::vector<QRectF> sheetColumns(const Document& document)
{
    std::vector<QRectF> columns;
    for (const Document::Line& line : document.lines(0)) {
        if ((line.band != BandKind::Data && line.band != BandKind::Detail) || line.cells.size() <= columns.size())
            continue;
        columns.clear();
        for (const Document::Cell& cell : line.cells)
            columns.push_back(cell.object->rect);
    }
    return columns;
}

void addLine(Workbook& workbook, const Document::Line& line, const std::vector<QRectF>& columns)
{
    workbook.nextRow();
    int column = 0;
    for (const auto& [object, text, value] : line.cells) {
        while (column + 1 < std::ssize(columns) && columns[column + 1].x() <= object->rect.x() + 1)
            ++column;
        workbook.write(column++, value, {.bold = object->style.bold, .separators = text.contains(',')});
    }
}

} // namespace

QPageLayout pageLayoutOf(const Paper& paper)
{
    const bool landscape = paper.size.width() > paper.size.height();
    return {QPageSize(landscape ? paper.size.transposed() : paper.size, QPageSize::Millimeter),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

bool paintPages(const Document& document, QPagedPaintDevice& device, const std::vector<int>& pages,
                const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSizeF wanted = document.paper().size;
    const double fit = std::min(sheet.width() / wanted.width(), sheet.height() / wanted.height());
    // Paper sizes are rounded to points, which is no reason to scale.
    const double scale = (fit < 0.99 ? fit : 1) / millimetresPerInch;
    painter.scale(scale * device.logicalDpiX(), scale * device.logicalDpiY());

    int done = 0;
    for (const int page : pages) {
        if (done > 0 && !device.newPage())
            return false;
        document.paint(painter, page);
        ++done;
        if (progress)
            progress(done, int(pages.size()));
    }
    return painter.end();
}

void exportPdf(const Document& document, const QString& path, const Progress& progress)
{
    std::vector<int> pages(document.pageCount());
    std::iota(pages.begin(), pages.end(), 0);
    const QByteArray pdf = contentOf([&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(document.report().caption());
        writer.setPageLayout(pageLayoutOf(document.paper()));
        if (!paintPages(document, writer, pages, progress))
            throw Failure("فایل ساخته نشد:\n" + path);
    });
    writeAside(path, pdf, progress);
}

void exportExcel(const Document& document, const QString& path, const Progress& progress)
{
    constexpr double millimetresPerCharacter = 1.7;
    const std::vector<QRectF> columns = sheetColumns(document);
    std::vector<double> widths;
    for (const QRectF& column : columns)
        widths.push_back(column.width() / millimetresPerCharacter);

    Workbook workbook(path, widths);
    forEachPage(document, progress, [&](int page) {
        for (const Document::Line& line : document.lines(page))
            if (!line.repeated)
                addLine(workbook, line, columns);
    });
    workbook.save();
}

void exportSvg(const Document& document, const QString& path, const Progress& progress)
{
    const QSizeF paper = document.paper().size;
    const QSizeF whole(paper.width(), paper.height() * document.pageCount());
    const QByteArray svg = contentOf([&](QIODevice& file) {
        constexpr int resolution = 72;
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setTitle(document.report().caption().toHtmlEscaped());
        generator.setResolution(resolution);
        generator.setSize((whole * resolution / millimetresPerInch).toSize());
        generator.setViewBox(QRectF({}, whole));

        QPainter painter(&generator);
        forEachPage(document, progress, [&](int page) {
            painter.fillRect(QRectF({}, paper), Qt::white);
            document.paint(painter, page);
            painter.translate(0, paper.height());
        });
    });
    // Qt does not note which texts run from the right, and a viewer would put their colons at the wrong end.
    static const QRegularExpression persian(R"(>([^<>]*\p{Arabic}[^<>]*)</text>)");
    writeAside(path, QString::fromUtf8(svg).replace(persian, ">\u202b\\1\u202c</text>").toUtf8(), progress);
}

void exportText(const Document& document, const QString& path, const Progress& progress)
{
    QStringList pages;
    forEachPage(document, progress, [&](int page) { pages << document.text(page); });
    writeAside(path, (QChar(QChar::ByteOrderMark) + pages.join('\f').replace('\n', "\r\n")).toUtf8(), progress);
}

} // namespace report
