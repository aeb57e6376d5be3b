#include "boxes/screens/receipts/BoxReceiptPrint.h"

#include "boxes/records/BoxReceipts.h"
#include "core/Prompts.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"

namespace {

constexpr auto dataset = "GhabzDBDataset";

} // namespace

bool printBoxReceipts(const Sql& where, PrintTo outlet)
{
    const auto paper = countedPaper(BoxReceiptTemplate, dataset, [&] { return boxReceipts::countPrints(where); });
    if (!paper)
        return false;
    if (outlet == PrintTo::Printer)
        report::print(*paper, {.collate = false});
    else
        report::preview(*paper);
    return true;
}

void previewAcknowledgements(const Sql& where)
{
    const db::Table receipts = boxReceipts::printRows(where);
    if (receipts.isEmpty())
        return warn("در میان این قبوض، قبضی برای چاپ رسید وجود ندارد");
    report::preview(report::Report::file(AcknowledgementTemplate).data(dataset, receipts));
}

void previewBoxHandOver(const Sql& where)
{
    const db::Table rows = db::query(boxReceipts::handOver(where));
    if (rows.isEmpty())
        return warn(NothingToHandOverText);
    const report::List TahvilReport{
        .title = "قبوض تحویل شده به [MamorName] [MamorFamily]",
        .dataset = "TahvilDBDataset",
        .columns = {{"StreetName", "خيابان"}, {"SumGhabz", "تعداد قبض", report::Column::Number}},
        .groups = {{.by = {"MamorId"}, .closing = HandOverClosing, .newPage = true},
                   {.by = {"Year", "MonthTypeId"},
                    .heading = {"[MonthTypeName] [Year]", "[Today]"},
                    .totals = {"تعداد کل قبوض : [SUM(SumGhabz)]"}}},
        .pageNumber = "صفحه [Page#]"};
    report::preview(report::Report::list(TahvilReport, rows));
}
