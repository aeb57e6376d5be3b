// The prints of the receipt operations page.

#include "core/VRVar.h"
#include "donors/screens/shared/DonorBatches.h"
#include "frame/screens/dialogs/ReportOption.h"
#include "receipts/records/PeriodicReceipts.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/screens/receiptoperations/GhabzOperation.h"
#include "subscriptions/screens/receipts/ReceiptPrint.h"

using enum report::Column::Kind;

namespace {

constexpr auto FullListTemplate = "Eshterak/Report_Ghabz_Operation_Full.fr3";
constexpr auto ShortListTemplate = "Eshterak/Report_Ghabz_Operation_Lite.fr3";

bool previewUnder(const QString& proposedTitle, const report::Report& report)
{
    return ::previewUnder(proposedTitle, TReportOptionForm::lastFooter(), report);
}

} // namespace

ui::Item TGhabzOperationForm::printsMenu()
{
    const auto full = [this](const db::Table& rows) {
        return printList(FullListTemplate, "frxDBDataset2", ghabz::withIssuedNames(rows));
    };
    const auto brief = [this](const db::Table& rows) { return printList(ShortListTemplate, "frxDBDataset1", rows); };
    const DonorBatches ready(batches);
    return ui::Menu("چاپ",
                    {batches.addOverTicked({"APrintList", "چاپ کامل"}, full, NoRowSelectedText),
                     batches.addOverTicked({"APrintListSmall", "چاپ مختصر"}, brief, NoRowSelectedText),
                     action({"AGroupPrint", "چاپ قبوض"}, [this] { tryTo([this] { printReceipts(); }); }),
                     grid.needsRow(action({"APrint", "رسید تحویل"}, [this] { tryTo([this] { printHandOver(); }); })),
                     ui::Separator(), ready.designer({"APrintListEdit", "ویرایش چاپ کامل"}, FullListTemplate),
                     ready.designer({"APrintListSmallEdit", "ویرایش چاپ مختصر"}, ShortListTemplate),
                     ready.designer({"ADesignGhabz", "ویرایش چاپ قبوض"}, ReceiptTemplate)},
                    "document-print");
}

void TGhabzOperationForm::printReceipts()
{
    const db::Table receipts = grid.tickedRowsInTurn();
    if (receipts.isEmpty() || !confirmPrint(TEshterakGhabz::table, receipts))
        return;
    const Sql ticked("EshterakGhabz.EshterakGhabzId IN (?)", listOf(receipts.numbers("EshterakGhabzId")));
    if (previewReceipts(ticked, ghabz::PaperShows::EarlierPrints)) {
        grid.untickAll();
        grid.reload();
    }
}

void TGhabzOperationForm::printHandOver()
{
    const db::Table rows = db::query(ghabz::handOver(allOf({shownWhere(), ghabz::isPrintable()}))
                                         .readingWhole("EshterakGhabz|Eshterak", ghabz::whyAnyReceipt));
    if (rows.isEmpty())
        return warn(NothingToHandOverText);
    report::preview(report::Report::list(handOverLayout(), rows));
}

bool TGhabzOperationForm::printList(const QString& file, const QString& dataset, const db::Table& receipts)
{
    const Value year = filters["Year"].value();
    return previewUnder(year.isNull() ? QString("لیست قبوض انتخابی ") : "ليست قبوض مربوط به  سال " + year.text(),
                        report::Report::file(file)
                            .data(dataset, withAmountTexts(receipts))
                            .set("CompanyNameText", OrganizationName)
                            .set("PrintDateMemo", QString("تاریخ چاپ : " + TodaySolarDate))
                            .condition(conditionLine(filters, " * مامور وصول : ")));
}

void TGhabzOperationForm::printTotals()
{
    const report::List list{.title = "خلاصه وضعیت قبوض تحویلی",
                            .dataset = "frxDBDataset4",
                            .columns = {{"SumNo", "تعداد قبوض", Number},
                                        {"Year", "سال", Number},
                                        {"GhabzTypeName", "نوع قبض"},
                                        {"MonthTypeName", "دوره"},
                                        {"EshterakGhabzStateName", "وضعیت قبوض"},
                                        {"StreetName", "خیابان"},
                                        {"Mamor", "مامور وصول"},
                                        {"SumAmount", "جمع مبلغ ", Money}},
                            .totals = {"مجموع تعداد اشتراک : [SUM(SumNo)]", "مجموع مبلغ قبوض : [SUM(SumAmount):money]"},
                            .landscape = true};
    previewUnder(list.title, report::Report::list(list, totals.shownRows()));
}

void TGhabzOperationForm::printComparison()
{
    const report::List list{.title = "گزارش مقایسه ای از قبوض اشتراک",
                            .dataset = "frxDBAmar",
                            .rowNumber = "",
                            .columns = {{"GhabzTypeName", "نوع اشتراک"},
                                        {"MonthTypeName", "دوره"},
                                        {"B_SumNo", "تعداد در معیار", Number, true},
                                        {"A_SumNo", "تعداد", Number, true},
                                        {"ChangeSumNo", "اختلاف تعداد", Number, true},
                                        {"DarsadChangeSumNo", "درصد اختلاف تعداد", Number},
                                        {"B_SumAmount", "جمع مبلغ در معیار", Money, true},
                                        {"A_SumAmount", "جمع مبلغ", Money, true},
                                        {"ChangeSumAmount", "اختلاف جمع مبلغ", Money, true},
                                        {"DarsadChangeSumAmount", "درصد اختلاف مبلغ", Number},
                                        {"B_ArzeshSalanehStr", "ارزش سالانه در معیار", Money, true},
                                        {"A_ArzeshSalanehStr", "ارزش سالانه ", Money, true}},
                            .sumLabel = "جمع :",
                            .pageNumber = "صفحه [Page#]",
                            .landscape = true};
    previewUnder(list.title, report::Report::list(list, comparison.shownRows()));
}
