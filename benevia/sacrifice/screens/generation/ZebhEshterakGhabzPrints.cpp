// The printing tab of the generation page.

#include "core/VRVar.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "sacrifice/records/ZebhGhabzClass.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/generation/ZebhEshterakGhabzCreate.h"
#include "ui/patterns/NoMatch.h"

namespace {

constexpr auto HandOverTemplate = "Zebh/Report_ResidTahvil.fr3";
const Sql byNumber = "ZebhGhabz.ZebhGhabzNo, ZebhGhabz.ZebhGhabzId";

const char* const whyAnyNumber = "the receipts of a range of numbers, which may be open at either end";

Sql periodicAmong(const Sql& range)
{
    return Sql("ZebhGhabz.GhabzTypeId <> ? AND ZebhGhabz.MonthTypeId IS NOT NULL AND ?", TZebhGhabz::OfficeOrder,
               range);
}

} // namespace

ui::Items TZebhEshterakGhabzCreateForm::rangeLine()
{
    Action& show = action({"aFilter", "نمایش", "Ctrl+F", "view-filter", Tone::Main}, [this] { showRange(); });
    rangeEnd.onEnter([&show] { show.trigger(); });
    tellWhenNoData(*this, printed);
    return {rangeStart, rangeEnd, show};
}

ui::Items TZebhEshterakGhabzCreateForm::printTools()
{
    return {action({"aPrint", "چاپ قبض", "Ctrl+P", "document-print"}, [this] { printReceipts(); }),
            designerAction("aPrintEdit", "ویرایش چاپ قبض", sacrificeDesk().receiptFile),
            ui::Separator(),
            printed.needsRow(
                attemptAction({"aTahvilPrint", "رسید تحویل", {}, "document-print"}, [this] { printHandOver(); })),
            designerAction("aTahvilPrintEdit", "ویرایش رسید تحویل", HandOverTemplate),
            ui::Separator(),
            printed.needsRow(action({"aPrintList", "چاپ لیستی قبوض"}, [this] { printList(); }))};
}

void TZebhEshterakGhabzCreateForm::showRange()
{
    const auto bound = [](const char* comparison, const NumberField& end) {
        return end.isEmpty() ? Sql() : Sql(comparison, end.number());
    };
    listedRange =
        allOf({bound("ZebhGhabz.ZebhGhabzNo >= ?", rangeStart), bound("ZebhGhabz.ZebhGhabzNo <= ?", rangeEnd)});
    listedHasBothEnds = !rangeStart.isEmpty() && !rangeEnd.isEmpty();
    printed.load(zebh::receipts(periodicAmong(listedRange), byNumber).readingWhole("ZebhGhabz", whyAnyNumber));
}

void TZebhEshterakGhabzCreateForm::printReceipts()
{
    // The orders taken at the office are not listed, but those within the range are printed too.
    const Sql printable("ZebhGhabz.ZebhGhabzStateId IN (?, ?)", DeliveryState::InCollection, DeliveryState::Paid);
    const db::Table receipts =
        printed.isEmpty()
            ? db::Table()
            : db::query(
                  zebh::receipts(allOf({listedRange, printable}), byNumber).readingWhole("ZebhGhabz", whyAnyNumber));
    if (receipts.isEmpty())
        return showError("قبض قابل چاپی وجود ندارد");
    report::preview(report::Report::file(sacrificeDesk().receiptFile)
                        .data(ZebhReceiptDataset, zebh::withPrintTexts(receipts))
                        .set("PrintDate", TodaySolarDate));
}

void TZebhEshterakGhabzCreateForm::printHandOver()
{
    if (!listedHasBothEnds)
        throw Refusal("برای رسید تحویل، قبوض را با هر دو شماره ابتدا و انتها نمایش دهید");
    previewHandOver(HandOverTemplate, "گزارش قبوض اشتراک ذبح تحویل داده شده به مامور",
                    db::query(zebh::handOver(periodicAmong(listedRange))));
}

void TZebhEshterakGhabzCreateForm::printList()
{
    using enum report::Column::Kind;
    report::preview(report::Report::list({.title = "گزارش قبوض ذبح دوره ای",
                                          .columns = {{"Year", "سال", Number},
                                                      {"ZebhGhabzId", "سریال قبض", Number},
                                                      {"ZebhGhabzNo", "شماره قبض", Number},
                                                      {"PersonId", "ش دهشمند", Number},
                                                      {"PersonFullName", "دهشمند"},
                                                      {"ZebhGhabzStateName", "وضعیت"},
                                                      {"Date", "تاریخ", Date},
                                                      {"Amount", "مبلغ", Money, true},
                                                      {"MonthTypeName", "دوره"},
                                                      {"GhabzTypeName", "نوع قبض"}},
                                          .sumLabel = "جمع مبلغ: "},
                                         printed.shownRows()));
}
