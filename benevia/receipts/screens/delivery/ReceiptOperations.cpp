#include "receipts/screens/delivery/ReceiptOperations.h"

#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "report/Report.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

ReceiptOperationsPage::ReceiptOperationsPage(const DeliveryDesk& desk, const OperationsSpec& spec)
    : OperationsPage(spec), desk(desk)
{
}

ui::Item ReceiptOperationsPage::stateMenu(const ui::Items& more, AfterCancelledPayment after)
{
    const auto askPayment = [this, after] {
        const auto payment = TLib::ShowDialog<TPardakhtGhabzForm>();
        if (!payment && after == AfterCancelledPayment::Untick) {
            grid.untickAll();
            grid.reload();
        }
        return payment;
    };
    ui::Items entries = batches.addAll({
        {.action = {"aEnteghalGhabz", "انتقال به مامور", "", "user-identity"},
         .prepare = picking([this] { return desk.pickAgent(0); },
                            [this](const db::Row& row, Id agent) { return receiptOf(row).EnteghalGhabz(agent); }),
         .done = "قبوض انتخابی به مامور انتقال یافت",
         .unit = ReceiptUnit,
         .cancelled = NoAgentChosenText,
         .doneAs = VRMsgType::Warning},
        {.action = {"aPaidGhabz", "پرداخت قبض", "", "wallet-open"},
         .prepare = picking(askPayment,
                            [this](const db::Row& row, const Payment& how) { return receiptOf(row).PaidGhabz(how); }),
         .done = "وضعیت قبوض به پرداخت شده تغییر کرد",
         .unit = ReceiptUnit,
         .cancelled = NoPaymentChosenText},
        {.action = {"aEbtalGhabz", "ابطال قبض"},
         .step = [this](const db::Row& row) { return receiptOf(row).EbtalGhabz(); },
         .done = "قبوض باطل گردید",
         .unit = ReceiptUnit},
    });
    entries.insert(entries.end(), more.begin(), more.end());
    return ui::Menu("عملیات گروهی", entries, "system-run");
}

ui::Item ReceiptOperationsPage::printMenu(const DonorBatches& ready, const Prints& prints)
{
    const auto print = [&prints](const ActionSpec& action, const Prints::Paper& paper) {
        PrintSpec spec{.action = action, .file = paper.file, .datasets = {paper.dataset}};
        if (prints.withTexts)
            spec.complete = [dataset = paper.dataset, withTexts = prints.withTexts](report::Report& sheet) {
                sheet.data(dataset, withTexts(*sheet.dataset(dataset)));
            };
        return spec;
    };
    const auto& [listDesigner, receiptDesigner, envelopeDesigner] = prints.designers;
    return ui::Menu("چاپ",
                    {ready.print(print({"aPrintList", "چاپ لیستی"}, prints.list)),
                     receiptPrintAction({"aPrintGhabz", "چاپ قبض", "Ctrl+P"}, prints.drafts),
                     ready.print(print({"aPrintPakat", "چاپ پاکت"}, prints.envelope)), ui::Separator(),
                     ready.designer(listDesigner, prints.list.file), ready.designer(receiptDesigner, desk.receiptFile),
                     ready.designer(envelopeDesigner, prints.envelope.file)},
                    "document-print");
}

Action& ReceiptOperationsPage::detailsAction(const ActionSpec& action)
{
    ActionSpec look = action;
    look.icon = "document-preview";
    Action& details = rowAction(*this, grid, look,
                                [this](const db::Row& row) { desk.showDetails(row.number(desk.line.keyColumn())); });
    grid.onEnter(details);
    return details;
}

Action& ReceiptOperationsPage::receiptPrintAction(const ActionSpec& action, Drafts drafts)
{
    return batches.addOverTicked(action, [this, drafts](const db::Table& rows) { return printReceipts(rows, drafts); });
}

bool ReceiptOperationsPage::printReceipts(const db::Table& rows, Drafts drafts)
{
    std::vector<Id> printable;
    bool allCancelled = true;
    for (const db::Row& row : rows) {
        const Id receipt = row.number(desk.line.keyColumn());
        const auto state = desk.line.table.find(receipt).as<DeliveryState>(desk.line.stateColumn());
        if (state == DeliveryState::None || state == DeliveryState::Cancelled)
            continue;
        allCancelled = false;
        // A receipt with several items may stand on several rows.
        const bool listed = std::ranges::count(printable, receipt) > 0;
        if (!listed && (drafts == Drafts::Printed || state != DeliveryState::Draft))
            printable.push_back(receipt);
    }
    if (printable.empty()) {
        showError(allCancelled ? "تمامی قبوض انتخاب شده،باطل شده اند" : "قبض قابل چاپی وجود ندارد");
        return false;
    }

    const auto paper = desk.countedPaperOf(printable);
    grid.reload();
    if (paper)
        report::preview(*paper);
    return paper.has_value();
}
