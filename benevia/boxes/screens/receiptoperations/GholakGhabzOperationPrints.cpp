// The prints of the receipt operations page.

#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/receiptoperations/GholakGhabzOperation.h"
#include "boxes/screens/receipts/BoxReceiptPrint.h"
#include "donors/screens/shared/DonorBatches.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"

using enum GholakGhabzState;
using enum report::Column::Kind;

namespace {

constexpr auto FullListTemplate = "Gholak/Report_Gholak_Operation_Full.fr3";
constexpr auto ShortListTemplate = "Gholak/Report_Gholak_Operation_Lite.fr3";

Sql isOneOf(const db::Table& receipts)
{
    return boxReceipts::among(receipts.numbers("GholakGhabzId"));
}

QString objectionTo(const db::Row& receipt)
{
    if (receipt["GholakGhabzStateId"] == Issued)
        return {};
    return receipt.number("PrintNo") > 0 ? printedBefore(receipt) : notInPrintableState(TGholakGhabz::table, receipt);
}

// Each print answers whether the ticks are to go.

bool printAcknowledgements(const db::Table& receipts)
{
    tryTo([&] {
        previewAcknowledgements(allOf({isOneOf(receipts), boxReceipts::inState({Issued, Printed, Emptied})}));
    });
    return false;
}

bool printHandOver(const db::Table& receipts)
{
    return tryTo([&] { previewBoxHandOver(isOneOf(receipts)); });
}

bool printCountingSummary(const db::Table& receipts)
{
    const report::List list{.title = "خلاصه وضعیت شمارش قلک های تخلیه شده",
                            .dataset = "frxDBDataset6",
                            .rowNumber = "ردیف",
                            .columns = {{"GholakNumber", "تعداد", Number},
                                        {"GholakTypeName", "نوع قلک"},
                                        {"GholakGhabzStateName", "وضعیت"},
                                        {"ShomareshDate", "تاریخ شمارش", Date},
                                        {"SumAmount", "مبلغ", Money, true}},
                            .sumLabel = "مجموع :",
                            .pageNumber = "صفحه [Page#]"};
    report::preview(report::Report::list(list, boxReceipts::countingSummary(receipts)));
    return true;
}

} // namespace

ui::Item TGholakGhabzOperationForm::printsMenu()
{
    const auto print = [this](const QString& name, const QString& caption, auto work) -> Action& {
        return batches.addOverTicked({name, caption, {}, "document-print"}, work, NoRowSelectedText);
    };
    const auto list = [this](const QString& file, const QString& dataset) {
        return [=, this](const db::Table& receipts) { return printList(file, dataset, receipts); };
    };
    const DonorBatches ready(batches);
    return ui::Menu("چاپ",
                    {print("aPrint", "چاپ قبض", [this](const db::Table& receipts) { return printReceipts(receipts); }),
                     print("aPrint2", "چاپ رسید قلک", printAcknowledgements),
                     ready.designer({"actADisignGhabz", "ویرایش چاپ قبض"}, BoxReceiptTemplate),
                     ready.designer({"aPrint2Design", "ویرایش رسید قلک"}, AcknowledgementTemplate), ui::Separator(),
                     print("aResidPrint", "رسید مامور", printHandOver),
                     print("aPrintGhabzList", "چاپ کامل", list(FullListTemplate, "frxDBDataset3")),
                     ready.designer({"aPrintGhabzListEdit", "ویرایش چاپ کامل"}, FullListTemplate),
                     print("aPrintGhabzListLite", "چاپ مختصر", list(ShortListTemplate, "frxDBDataset1")),
                     ready.designer({"aPrintGhabzListLiteEdit", "ویرایش چاپ مختصر"}, ShortListTemplate),
                     print("aShomareshPrint", "چاپ خلاصه شمارش", printCountingSummary)},
                    "document-print");
}

bool TGholakGhabzOperationForm::printReceipts(const db::Table& receipts)
{
    if (!confirmPrint(receipts, objectionTo))
        return false;
    bool printed = false;
    tryTo([&] { printed = printBoxReceipts(isOneOf(receipts), PrintTo::Preview); });
    grid.reload();
    return printed;
}

bool TGholakGhabzOperationForm::printList(const QString& file, const QString& dataset, const db::Table& receipts)
{
    return previewUnder(
        "ليست قبوض مربوط به " + filters["Mounth"].input().text() + " سال " + grid.current().text("Year"), {},
        report::Report::file(file).data(dataset, receipts).condition(conditionLine(filters, " * مامور تخلیه : ")));
}

void TGholakGhabzOperationForm::printComparison()
{
    const report::List list{.title = "گزارش مقایسه ای از قبوض تخلیه",
                            .dataset = "frxDBDataset5",
                            .rowNumber = "",
                            .columns = {{"GholakTakhliehTypeName", "زمان تخلیه"},
                                        {"MonthTypeName", "دوره"},
                                        {"SumGhabz", "تعداد", Number, true},
                                        {"SumAmount", "جمع مبلغ", Money, true},
                                        {"Saraneh", "سرانه", Money},
                                        {"SaranehMeyar", "سرانه در بازه معیار", Money},
                                        {"DarsadMeyar", "درصد تغییر نسبت به بازه معیار", Money}}};
    previewUnder(list.title, {}, report::Report::list(list, comparison.shownRows()));
}
