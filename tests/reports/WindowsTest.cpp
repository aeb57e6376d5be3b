#include "core/Paths.h"
#include "report/windows/ExcelExport.h"
#include "report/windows/GridList.h"
#include "report/windows/Preview.h"
#include "report/windows/Printing.h"
#include "reports/Samples.h"
#include "support/ui/UiTest.h"
#include "ui/grid/Grid.h"

#include <QPrinter>

using namespace report;
using testing::ElementsAre;

namespace {

using WindowsTest = UiTest;

Document numberedPages(int count)
{
    return Document(
        reportOf(R"({"bands": [{"newPage": true, "rows": ["p[Page#]"]}]})").data("D", sampleReceipts(count)));
}

TEST_F(WindowsTest, ThePreviewPagesZoomsAndPaintsOnlyWhatIsInView)
{
    auto& form =
        static_cast<PreviewForm&>(user.open(std::make_unique<PreviewForm>(numberedPages(500), PrintOptions())));
    PageView& view = form.view();
    EXPECT_THAT(view.paintedPages(), ElementsAre(0));

    user.press("End; PgUp");
    EXPECT_THAT(view.paintedPages(), ElementsAre(498));

    user.focus("PageBox");
    user.press("Ctrl+A");
    user.type("250");
    user.press("Enter");
    user.trigger("aZoomIn");
    EXPECT_GT(view.zoom(), 1);
    EXPECT_THAT(view.paintedPages(), ElementsAre(249));

    user.trigger("aFitPage");
    EXPECT_LT(view.zoom(), 1);
    EXPECT_EQ(view.page(), 249);
}

TEST_F(WindowsTest, ThePreviewPrintsWithItsOptionsAndExports)
{
    user.open(std::make_unique<PreviewForm>(numberedPages(2), PrintOptions{.copies = 3}));
    user.press("Ctrl+P");
    EXPECT_EQ(reports.takeOne().options.copies, 3);

    user.onChoosePath({});
    user.trigger("aPdf");
    EXPECT_TRUE(prompts.take().isEmpty());

    user.onChoosePath(programPath("out.pdf"));
    user.trigger("aPdf");
    EXPECT_EQ(prompts.take(), QStringList{"فایل با موفقیت ساخته شد"});
    EXPECT_TRUE(outputOf("pdftotext", {programPath("out.pdf"), "-"}).contains("p2"));
}

TEST_F(WindowsTest, APrinterGetsTheChosenPagesAndCopies)
{
    for (const auto& [collate, expected] : {std::pair{true, "p2 p3 p2 p3"}, std::pair{false, "p2 p2 p3 p3"}}) {
        QPrinter printer;
        printer.setOutputFileName(programPath("printed.pdf"));
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
        printer.setCollateCopies(collate);
        printOn(printer, numberedPages(4));
        EXPECT_EQ(outputOf("pdftotext", {programPath("printed.pdf"), "-"}).simplified(), expected);
    }
}

TEST_F(WindowsTest, NoBlankSheetIsPrinted)
{
    EXPECT_FALSE(sendToPrinter(numberedPages(0), {}));
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعاتی برای چاپ وجود ندارد"});
}

TEST_F(WindowsTest, TheExcelExportReportsSuccessOnlyForAWrittenFile)
{
    user.onChoosePath({});
    EXPECT_FALSE(exportToExcel(sampleReceipts(1)));
    user.onChoosePath(programPath("rows.xlsx"));
    EXPECT_TRUE(exportToExcel(sampleReceipts(1)));
    user.onChoosePath(programPath("rows.xlsx/inside.xlsx"));
    EXPECT_ANY_THROW(exportToExcel(sampleReceipts(1)));
    EXPECT_EQ(prompts.take(), QStringList{"فایل اکسل با موفقیت ساخته شد"});
}

TEST_F(WindowsTest, AGridPrintsAsItShows)
{
    Grid grid(nullptr, {.columns = {col::number("Radif", "قبض"), col::joined("Who", "نام", {"MamorStr", "MamorId"}),
                                    col::flag("MamorId", "فعال"), col::money("Amount", "مبلغ").sum()}});
    grid.setRows(sampleReceipts(2));
    grid.sortBy("Amount", Qt::DescendingOrder);

    preview(gridList({.title = "قبوض"}, grid, grid.shownRows()));
    reports.takeOne().expectTexts({"رديف\tقبض\tنام\tفعال\tمبلغ\n1\t2\tحسن رضایی 1\tبلی\t20,000\n", "جمع کل :\t30,000"});
    preview(gridList({.rowNumber = ""}, grid, grid.shownRows(), {"Amount", "Radif"}));
    reports.takeOne().expectTexts({"مبلغ\tقبض\n20,000\t2\n"});
}

} // namespace
