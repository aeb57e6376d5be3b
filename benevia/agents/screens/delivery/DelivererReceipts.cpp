#include "agents/records/Deliveries.h"
#include "agents/screens/delivery/DelivererTabs.h"
#include "core/MessageCounter.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"

namespace {

/// Answers how many were paid.
qint64 payEach(const DeliveryLine& line, const db::Table& listed, const Payment& payment)
{
    TPleasewaitForm wait;
    MessageCounter messages;
    qint64 paid = 0;
    for (const db::Row& receipt : listed) {
        if (messages.hasHadEnough())
            break;
        wait.setProgress(receipt.index(), listed.size());
        paid += bool(deliveries::payAsListed(line, receipt, payment));
    }
    return paid;
}

} // namespace

DelivererReceipts::DelivererReceipts(DelivererPage& page)
    : page(page), spec(page.spec.receipts), desk(page.spec.desk), views(&page, "ReceiptTabs"),
      filters(&page, {.tickBoxes = false}),
      list(page, {.grid = {.columns = spec.columns, .name = "Receipts"},
                  .read =
                      [this](const AgentAccount& account) {
                          return db::query(deliveries::receipts(desk.line, account, filters.where()));
                      }}),
      summary(page, {.grid = {.columns = {col::text("StateName", "وضعیت").width(24).count(),
                                          col::number("COUNT_GhabzId", "تعداد قبوض"),
                                          col::money("SUM_AmountCreate", "جمع مبلغ کل").sum()},
                              .key = "StateId",
                              .name = "Summary"},
                     .read = [this](const AgentAccount& account) { return readSummary(account); }})
{
}

Tabs::Tab DelivererReceipts::tab()
{
    const DeliveryLine& line = desk.line;
    const Sql states(QString("SELECT %1, %2 FROM %3 ORDER BY %1")
                         .arg(line.stateColumn(), line.stateNameColumn(), line.stateTable()));
    Filter& state = filters.lookup("GhabzState", "وضعيت :", line.table.name + ('.' + line.stateColumn()),
                                   {{{0, "همه وضعیت ها"}}, states});
    state.except(0, {}).startsAt(0);
    Filter& search = page.addSearch(
        filters, "GhabzSearch", {{"شماره قبض", {line.numberColumn()}, Typed::Number}, {"نام خانوادگی", {"Family"}}});
    filters.onChange([this] { load(); });

    const ui::Item detail = list.item(actions(), {state.item(), search.item()});
    return {"F2 قبوض مامور", views.add({{"نمایش جزئی", detail, [this] { load(); }},
                                        {"نمایش کلی", summary.item(), [this] { summary.load(); }}})};
}

void DelivererReceipts::load()
{
    list.load();
    if (!page.hasAgent())
        showError("ابتدا مامور را انتخاب نمایید");
}

db::Table DelivererReceipts::readSummary(const AgentAccount& account) const
{
    const db::Table states = db::query(deliveries::receiptsByState(desk.line, account));
    if (spec.stateNames.isEmpty())
        return states;
    return states.withColumn("StateName",
                             [this](const db::Row& state) { return spec.stateNames.value(state.number("StateId")); });
}

ui::Handler DelivererReceipts::onReceipt(std::function<void(Id)> work, const QString& whenEmpty)
{
    return [=, this] {
        if (!list.grid.isEmpty()) {
            work(list.grid.currentKey());
            load();
        } else if (!whenEmpty.isEmpty()) {
            showError(whenEmpty);
        }
    };
}

ui::Items DelivererReceipts::actions()
{
    const auto command = [this](const ActionSpec& look, const ui::Handler& handler) -> Action& {
        Action& action = page.action(look, handler);
        return spec.actionsNeedRow ? list.grid.needsRow(action) : action;
    };
    const auto showDetails = [this](Id receipt) { desk.showDetails(receipt); };
    const auto pay = [this](Id receipt) {
        const Id listedAgent = list.grid.current().number("MamorId");
        spec.pay ? spec.pay(receipt, listedAgent) : void(desk.pay(receipt, listedAgent));
    };
    const auto transfer = [this](Id receipt) { spec.transfer ? spec.transfer(receipt) : void(desk.transfer(receipt)); };

    Action& details = command({"aGhabzDetails", "جزئیات قبض", {}, "document-preview"},
                              onReceipt(showDetails, "داده ای جهت نمایش وجود ندارد"));
    list.grid.onEnter(details);
    return {
        details,
        ui::Separator(),
        command({"aPayGhabz", "پرداخت قبض", {}, "dialog-ok-apply"},
                onReceipt(pay, "فقط قبوض درحال وصول قابل پرداخت است")),
        command({spec.payAllAction, "پرداخت کل قبوض انتخابی", {}, "edit-select-all"}, [this] { payAll(); }),
        command({"aEbtalGhabz", "ابطال قبض", {}, "dialog-cancel"}, onReceipt([this](Id receipt) { cancel(receipt); })),
        command({"aEnteghal", "انتقال قبض", {}, "go-jump"}, onReceipt(transfer, "هیچ قبضی جهت انتقال وجود ندارد")),
        ui::Separator(),
        command({"aPrintGhabz", "چاپ قبض"}, [this] { print(); }),
        list.printAction({"aMamorGhabzListPrint", "چاپ لیستی"},
                         [this](const db::Table& rows) { return page.paper(spec.paper, rows); }),
    };
}

void DelivererReceipts::payAll()
{
    const db::Table listed = list.grid.shownRows();
    const auto payment = listed.isEmpty() ? std::nullopt : TLib::ShowDialog<TPardakhtGhabzForm>();
    if (!payment && !listed.isEmpty())
        showError(NoPaymentChosenText);
    const qint64 paid = payment ? payEach(desk.line, listed, *payment) : 0;
    const qint64 unpaid = payment ? listed.size() - paid : 0;
    inform(QString::number(paid) + " عدد قبض وصول شد." +
           (unpaid == 0 ? "" : "\nتعداد قبوض غیر قابل وصول :" + QString::number(unpaid)));
    list.load();
}

void DelivererReceipts::cancel(Id key) const
{
    DeliveryReceipt receipt(desk.line, key);
    if (receipt.state() == DeliveryState::Cancelled)
        showError("این قبض قبلا ابطال شده است");
    else
        receipt.EbtalGhabz();
}

void DelivererReceipts::print() const
{
    const Id key = list.grid.currentKey();
    if (key == 0 || DeliveryReceipt(desk.line, key).state() == DeliveryState::Cancelled)
        return;
    if (const auto paper = desk.countedPaperOf({key}))
        report::preview(*paper);
}
