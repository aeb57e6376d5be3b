#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "report/Exports.h"
#include "report/Workbook.h"
#include "reports/Samples.h"
#include "support/Fixtures.h"

#include <ctime>

#include <zip.h>

using namespace report;

namespace {

using ExportTest = ProgramTest;

QByteArray firstSheetOf(const QString& path)
{
    const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(qPrintable(path), ZIP_RDONLY, nullptr), zip_discard);
    zip_stat_t sheet;
    if (!zip || zip_stat(zip.get(), "xl/worksheets/sheet1.xml", 0, &sheet) != 0)
        throw std::runtime_error("Not a workbook.");
    QByteArray content(qsizetype(sheet.size), 0);
    zip_file_t* file = zip_fopen_index(zip.get(), sheet.index, 0);
    zip_fread(file, content.data(), sheet.size);
    zip_fclose(file);
    return content;
}

/// By cell name: a number as it stands, a text in quotes, a formula after "f".
QMap<QString, QString> cellsOf(const QString& path)
{
    QMap<QString, QString> cells;
    QString cell;
    QXmlStreamReader xml(firstSheetOf(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"c")
            cell = xml.attributes().value("r").toString();
        else if (xml.name() == u"v")
            cells[cell] += xml.readElementText();
        else if (xml.name() == u"t")
            cells[cell] += '"' + xml.readElementText() + '"';
        else if (xml.name() == u"f")
            cells[cell] += 'f';
    }
    EXPECT_FALSE(xml.hasError());
    return cells;
}

TEST_F(ExportTest, AWorkbookKeepsEveryValueAsItIs)
{
    const QString path = programPath("خروجی.xlsx");
    TLib::exportexcel(path, db::Table({"A", "B", "C", "D"}, {{140510000000019, "09121234567", "=1+1", "علی <&>"},
                                                             {1234567890123456789, {}, -2.5, QByteArray("jpeg")}}));
    const QMap<QString, QString> expected = {
        {"A1", "140510000000019"}, {"B1", "\"09121234567\""},         {"C1", "\"=1+1\""},
        {"D1", "\"علی <&>\""},     {"A2", "\"1234567890123456789\""}, {"C2", "-2.5"}};
    EXPECT_EQ(cellsOf(path), expected);

    TLib::exportexcel(path, db::Table({"A"}));
    EXPECT_TRUE(cellsOf(path).isEmpty());
}

TEST_F(ExportTest, AWorkbookHoldsAYearOfReceipts)
{
    db::Table rows({"Id"});
    for (int id = 1; id <= 70'000; ++id)
        rows.append({id});
    TLib::exportexcel(programPath("year.xlsx"), rows);
    EXPECT_EQ(cellsOf(programPath("year.xlsx")).value("A70000"), "70000");
}

TEST_F(ExportTest, AReportBecomesOneTableInExcelAndKeepsItsPagesInTextAndSvg)
{
    const Document document(
        Report::list({.title = "قبوض <&>", .columns = {{"Mobile", "موبایل"}, {"Amount", "مبلغ", Column::Money, true}}},
                     sampleReceipts(60)));
    ASSERT_EQ(document.pageCount(), 2);

    exportExcel(document, programPath("list.xlsx"));
    const auto cells = cellsOf(programPath("list.xlsx"));
    EXPECT_EQ(QStringList({cells["C2"], cells["A3"], cells["B3"], cells["C62"], cells["C63"]}),
              QStringList({"\"مبلغ\"", "1", "\"09121000001\"", "600000", "18300000"}));

    exportText(document, programPath("list.txt"));
    const QByteArray text = readFile(programPath("list.txt"));
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.split('\f').at(1).contains("60\t09121000060\t600,000\r\n"));

    exportSvg(document, programPath("list.svg"));
    QXmlStreamReader svg(readFile(programPath("list.svg")));
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.attributes().value("viewBox").toString(), "0 0 210 594");
    const QString svgText = svg.readElementText(QXmlStreamReader::IncludeChildElements);
    EXPECT_TRUE(svgText.contains("18,300,000") && svgText.contains("\u202bجمع کل :\u202c"));
    EXPECT_FALSE(svg.hasError());
}

TEST_F(ExportTest, AnExportIsItsOwnersAlone)
{
    const Document document(reportOf(R"({"bands": [{"rows": ["a"]}]})"));
    for (const auto exporter : {exportPdf, exportExcel, exportSvg, exportText}) {
        const QString path = programPath("out");
        exporter(document, path, {});
        EXPECT_TRUE(isOwnersAlone(path));
        QFile::remove(path);
    }
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsAFailure)
{
    writeFile(programPath("file"), "");
    const Document document(reportOf(R"({"bands": [{"rows": ["a"]}]})"));
    for (const auto exporter : {exportPdf, exportExcel, exportSvg, exportText})
        EXPECT_THROW(exporter(document, programPath("file/out"), {}), Failure);
}

TEST_F(ExportTest, ThePdfHasTheTemplatesPaper)
{
    const std::pair<const char*, const char*> cases[] = {{R"({"landscape": true})", "842 x 595"},
                                                         {R"({"size": "Letter"})", "612 x 792"},
                                                         {R"({"size": "envelope"})", "624 x 312"},
                                                         {R"({"size": [190, 279.3]})", "539 x 792"}};
    for (const auto& [page, points] : cases) {
        exportPdf(Document(reportOf(QByteArray(R"({"bands": [{}], "page": )") + page + '}')), programPath("a.pdf"));
        EXPECT_THAT(outputOf("pdfinfo", {programPath("a.pdf")}).toStdString(), testing::HasSubstr(points));
    }
}

/// What the pages of a PDF say to draw, as one text.
QByteArray drawingOf(const QString& pdf)
{
    const QByteArray file = readFile(pdf);
    QByteArray drawing;
    static const QRegularExpression stream(R"(/FlateDecode[^>]*>>\s*stream\r?\n)");
    for (const QRegularExpressionMatch& found : stream.globalMatch(QString::fromLatin1(file))) {
        const qsizetype start = found.capturedEnd();
        // What qUncompress expects before the compressed data: a size, which it may exceed.
        const QByteArray packed = QByteArray("\0\0\0\1", 4) + file.mid(start, file.indexOf("endstream", start) - start);
        drawing += qUncompress(packed);
    }
    return drawing;
}

TEST_F(ExportTest, ThePdfStatesTheScaleOfTextsOnceForEachRunOfThem)
{
    db::Table rows({"Name"});
    for (int row = 0; row < 40; ++row)
        rows.append({QString("ردیف %1").arg(row)});
    const Document document(
        reportOf(R"({"bands": [{"band": "data", "dataset": "d", "rows": ["[Name]", "[Name]"]}]})").data("d", rows));
    exportPdf(document, programPath("texts.pdf"));

    const QByteArray drawing = drawingOf(programPath("texts.pdf"));
    // A page has its own scale and the paper's, then the texts' one.
    EXPECT_GE(drawing.count("BT\n"), rows.size() * 2);
    EXPECT_LE(drawing.count(" cm\n"), 3 * document.pageCount());
}

/// Processor time, which other work on the computer does not lengthen.
double secondsOf(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

TEST_F(ExportTest, ThreeThousandReceiptsTakeAtMostTwiceTheTimeOfTheirTexts)
{
    const Report report = Report::file(installSample("Receipt")).data("GhabzDBDataset", sampleReceipts(3000));
    const Document document(report);
    ASSERT_EQ(document.pageCount(), 1000);
    std::vector<QStringList> pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages.push_back(document.text(page).replace('\t', '\n').split('\n', Qt::SkipEmptyParts));

    const auto drawDirectly = [&] {
        QPdfWriter writer(programPath("direct.pdf"));
        QPainter painter(&writer);
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.setFont(QFont(QStringList{Style().font, "Noto Sans"}, 9));
        for (const QStringList& texts : pages) {
            for (int line = 0; line < texts.size(); ++line)
                painter.drawText(QRect(0, line * 250, 9000, 400), Qt::AlignRight, texts[line]);
            writer.newPage();
        }
    };
    const auto runEngine = [&] { exportPdf(Document(report), programPath("engine.pdf")); };

    // A busy computer can still spoil a single measurement.
    double ratio = INFINITY;
    for (int attempt = 0; attempt < 3 && ratio > 2; ++attempt)
        ratio = secondsOf(runEngine) / secondsOf(drawDirectly);
    EXPECT_LE(ratio, 2);
    keepToOwner(programPath("direct.pdf")); // the test's own
}

} // namespace
