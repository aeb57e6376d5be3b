#include "subscriptions/screens/receipts/ReceiptPrint.h"

#include "core/Prompts.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "subscriptions/records/GhabzQueries.h"
#include "ui/Overlays.h"

namespace {

std::optional<report::Report> countedPaper(const Sql& where, ghabz::PaperShows shows)
{
    report::Report paper = report::Report::file(ReceiptTemplate);
    const std::optional<db::Table> receipts = [&] {
        const ui::PaintingThrough painting;
        return ghabz::countPrints(where, shows);
    }();
    if (!receipts)
        return {};
    if (receipts->isEmpty()) {
        showError(NotPrintableText);
        return {};
    }
    return paper.data("GhabzDBDataset", *receipts);
}

} // namespace

bool printReceipt(Id receipt)
{
    const auto paper = countedPaper(ghabz::isReceipt(receipt), ghabz::PaperShows::EarlierPrints);
    if (paper)
        report::print(*paper, {.collate = false});
    return paper.has_value();
}

bool previewReceipts(const Sql& where, ghabz::PaperShows shows)
{
    const auto paper = countedPaper(where, shows);
    if (paper)
        report::preview(*paper);
    return paper.has_value();
}

report::List handOverLayout()
{
    using enum report::Column::Kind;
    return {.title = HandOverTitle,
            .dataset = "TahvilDBDataset",
            .columns = {{"StreetName", "خيابان"},
                        {"GhabzTypeName", "نوع قبض"},
                        {"[MonthTypeName] [Year]", "دوره قبض"},
                        {"SumNo", "تعداد قبض", Number},
                        {"SumAmount", "جمع مبلغ قبض", Money}},
            .groups = {{.by = {"MamorId"},
                        .heading = {"[MamorName] [MamorFamily]"},
                        .totals = {"تعداد کل قبوض : [SUM(SumNo)]", "جمع كل به ريال : [SUM(SumAmount):money]"},
                        .closing = HandOverClosing,
                        .newPage = true}},
            .pageNumber = "صفحه [Page#]"};
}
