#include "subscriptions/screens/receiptoperations/GhabzOperation.h"

#include "core/Text.h"
#include "donors/screens/shared/DonorBatches.h"
#include "subscriptions/records/GhabzDesk.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/screens/receiptoperations/GhabzColumns.h"
#include "subscriptions/screens/receiptoperations/GhabzFilters.h"
#include "subscriptions/screens/receipts/ReceiptActions.h"
#include "ui/Catalogue.h"

#include <QEvent>
#include <QLabel>

namespace {

const Screen<TGhabzOperationForm> registered("GhabzOperationForm", Line::Subscriptions, Opens::AsPage);

Batch announcing()
{
    return {.action = {"aSendCreateSMS", "ارسال پیامک ایجاد", {}, "mail-send"},
            .step =
                [](const db::Row& receipt) {
                    return ghabz::isOnItsWay(ghabz::announce(receipt.number("EshterakGhabzId"), false));
                },
            .done = ghabz::AnnouncedText,
            .unit = ReceiptUnit,
            .after =
                [](const Batch::Counts& counts) {
                    if (counts.done == 0)
                        showError(ghabz::NotAnnouncedText);
                }};
}

} // namespace

TGhabzOperationForm::TGhabzOperationForm()
    : OperationsPage({.caption = "عمليات قبوض", .grid = {.columns = ghabz::detailColumns(), .key = "EshterakGhabzId"}}),
      totals(this, {.columns = ghabz::totalsColumns(), .rowNumbers = true, .name = "Totals"}),
      comparison(this, {.columns = ghabz::comparisonColumns(), .frozen = 2, .sortable = false, .name = "Comparison"})
{
    ghabz::addMainFilters(filters);
    ghabz::addComparedFilters(compared);
    addSearch({{"ش اشتراک", {"EshterakGhabz.EshterakId"}, Typed::Number}, {"اهداکننده", {"Eshterak.EhdaKonandeh"}}});

    addView({"نمایش کلی",
             totals,
             [this] {
                 totals.load(ghabz::totals(shownWhere()).readingWhole("EshterakGhabz|Eshterak", ghabz::whyAnyReceipt));
             },
             {totals.needsRow(action({"APrintKoli", "چاپ"}, [this] { printTotals(); }))}});
    addView({"نمایش مقایسه ای",
             comparison,
             [this] { comparison.setRows(ghabz::comparison(shownWhere(), compared.where())); },
             {comparison.needsRow(action({"aPrintAmar", "چاپ"}, [this] { printComparison(); }))},
             &compared,
             "معیار مقایسه B"});

    tickedLabel()->setObjectName("TickedSum");
    tickedLabel()->setCursor(Qt::PointingHandCursor);
    tickedLabel()->setToolTip("برای دیدن مجموع مبلغ کلیک کنید");
    tickedLabel()->installEventFilter(this);

    Action& view = ReceiptActions(*this, grid).view({"AShow", "مشاهده قبض"});
    grid.onEnter(view);
    const DonorBatches ready(batches);
    layOut({view, changesMenu(), ready.classificationMenu(), printsMenu(),
            ready.add(smsBatch({"Eshterak", "EshterakGhabz"})), ready.excel()});
}

Sql TGhabzOperationForm::statement(const Sql& where) const
{
    return ghabz::list(where).readingWhole("EshterakGhabz|Eshterak", ghabz::whyAnyReceipt);
}

ui::Item TGhabzOperationForm::changesMenu()
{
    using enum ReceiptCommand;
    return ui::Menu("انجام عملیات گروهی",
                    batches.addAll({
                        receiptBatch(Pay, {"APardakht", "پرداخت قبوض"}),
                        receiptBatch(Cancel, {"AEbtal", "ابطال قبوض"}),
                        receiptBatch(Decline, {"AEnseraf", "انصراف از پرداخت قبوض"}),
                        receiptBatch(Transfer, {"AEnteghal", "انتقال به مامور"}),
                        receiptBatch(ChangeStreet, {"aChangeStreet", "تغییر خیابان"}),
                        receiptBatch(PayLater, {"APayFuture", "پرداخت در آينده"}),
                        receiptBatch(Return, {"ABazgasht", "بازگشت به وضعيت چاپ"}),
                        announcing(),
                    }),
                    "run-build");
}

bool TGhabzOperationForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tickedLabel() && event->type() == QEvent::MouseButtonRelease && grid.tickedCount() > 0)
        ui::guarded([this] { showTickedSum(); });
    return OperationsPage::eventFilter(watched, event);
}

void TGhabzOperationForm::showTickedSum()
{
    const Rials sum = ghabz::amountOf(grid.tickedRows().numbers("EshterakGhabzId"));
    inform("مجموع مبلغ قبوض انتخاب شده :" + QString('\n') + TLib::StringToPrice(sum));
}
