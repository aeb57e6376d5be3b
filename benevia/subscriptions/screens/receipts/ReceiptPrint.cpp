#include "subscriptions/screens/receipts/ReceiptPrint.h"

#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "subscriptions/records/GhabzQueries.h"

namespace {

std::optional<report::Report> paperOf(const Sql& where, ghabz::PaperShows shows)
{
    return countedPaper(ReceiptTemplate, "GhabzDBDataset", [&] { return ghabz::countPrints(where, shows); });
}

} // namespace

bool printReceipt(Id receipt)
{
    const auto paper = paperOf(ghabz::isReceipt(receipt), ghabz::PaperShows::EarlierPrints);
    if (paper)
        report::print(*paper, {.collate = false});
    return paper.has_value();
}

bool previewReceipts(const Sql& where, ghabz::PaperShows shows)
{
    const auto paper = paperOf(where, shows);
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
