#include "report/windows/Printing.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "report/Exports.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {
namespace {

/// Kept for the run, so that the rest of a batch goes where its first receipt went.
QString lastPrinterName;

bool askUser(QPrinter& printer, int pageCount)
{
    const TDimmerForm dimmer(ui::frontWindow());
    QPrintDialog dialog(&printer, ui::frontWindow());
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lastPrinterName = printer.printerName();
    return true;
}

std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount)
{
    const QPageRanges chosen = printer.pageRanges();
    std::vector<int> pages;
    for (int page = 0; page < pageCount; ++page)
        if (chosen.isEmpty() || chosen.contains(page + 1))
            pages.push_back(page);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

/// For a printer that cannot make copies by itself.
std::vector<int> withCopies(const std::vector<int>& pages, int copies, bool collate)
{
    std::vector<int> result;
    for (std::size_t sheet = 0; sheet < pages.size() * copies; ++sheet)
        result.push_back(pages[collate ? sheet % pages.size() : sheet / copies]);
    return result;
}

} // namespace

bool sendToPrinter(const Document& document, const PrintOptions& options)
{
    if (document.isBlank()) {
        warn("اطلاعاتی برای چاپ وجود ندارد");
        return false;
    }
    const QPrinterInfo last = QPrinterInfo::printerInfo(lastPrinterName);
    QPrinter printer(last.isNull() ? QPrinterInfo::defaultPrinter() : last, QPrinter::HighResolution);
    printer.setDocName(document.report().caption());
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(document.paper()));
    printer.setCopyCount(std::max(options.copies, 1));
    printer.setCollateCopies(options.collate);

    if (options.dialog && !askUser(printer, document.pageCount()))
        return false;
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty())
        throw Failure("چاپگری روی این رایانه نصب نشده است");
    printOn(printer, document);
    return true;
}

void printOn(QPrinter& printer, const Document& document)
{
    std::vector<int> pages = pagesToPrint(printer, document.pageCount());
    if (pages.empty())
        throw Refusal("صفحه های خواسته شده در این گزارش وجود ندارند");
    if (!printer.supportsMultipleCopies())
        pages = withCopies(pages, printer.copyCount(), printer.collateCopies());

    // A printer that prints into a file keeps the permissions of the one that it finds.
    if (!printer.outputFileName().isEmpty())
        writeFile(printer.outputFileName(), {});
    TPleasewaitForm wait;
    const bool painted =
        paintPages(document, printer, pages, [&](int done, int total) { wait.setProgress(done, total); });
    if (!painted || printer.printerState() == QPrinter::Error)
        throw Failure("چاپ انجام نشد. چاپگر را بررسی کنید.");
}

} // namespace report
