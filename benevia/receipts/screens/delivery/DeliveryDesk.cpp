#include "receipts/screens/delivery/DeliveryDesk.h"

#include "core/VRVar.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "receipts/records/Ledgers.h"
#include "ui/Screens.h"

void DeliveryDesk::showDetails(Id receipt) const
{
    TLib::ShowDialog(detailsForm, receipt);
}

Outcome DeliveryDesk::pay(Id id, std::optional<Id> listedAgent) const
{
    DeliveryReceipt receipt(line, id);
    if (receipt.state() != DeliveryState::InCollection)
        return refuse("فقط قبوض درحال وصول قابل پرداخت است", VRMsgType::Error);
    if (listedAgent && receipt.MamorId != *listedAgent)
        return refuse(movedToAnotherAgentText(id, receipt.MamorId), VRMsgType::Error);
    const auto payment = TLib::ShowDialog<TPardakhtGhabzForm>();
    return payment ? receipt.PaidGhabz(*payment) : refuse(NoPaymentChosenText, VRMsgType::Error);
}

Outcome DeliveryDesk::transfer(Id id) const
{
    DeliveryReceipt receipt(line, id);
    if (receipt.state() != DeliveryState::InCollection)
        return refuse("فقط قبوض در حال وصول را می توان به مامور انتقال داد");
    const auto agent = pickAgent(receipt.MamorId);
    return agent ? receipt.EnteghalGhabz(*agent) : refuse(NoAgentChosenText);
}

report::Report DeliveryDesk::paperOf(const std::vector<Id>& receipts) const
{
    auto paper = report::Report::file(receiptFile);
    addReceiptData(paper.set("PrintDate", TodaySolarDate), receipts);
    return paper;
}

std::optional<report::Report> DeliveryDesk::countedPaperOf(const std::vector<Id>& receipts) const
{
    // A template that is missing or damaged throws here, before anything is counted.
    report::Report::file(receiptFile);

    const Outcome counted = operation([&] {
        return std::ranges::all_of(receipts, [this](Id id) { return bool(DeliveryReceipt(line, id).PrintGhabz()); });
    });
    return counted ? std::optional(paperOf(receipts)) : std::nullopt;
}

Outcome makeFinalForPrint(DeliveryReceipt& receipt)
{
    if (receipt.state() != DeliveryState::Draft)
        return Outcome::Done;
    if (!confirm("قبض هنوز قطعی نشده ، آیا قبض قطعی شود؟"))
        return refuse("قبض قطعی نشده و قابل چاپ نیست", VRMsgType::Error);
    return receipt.LockGhabz();
}

void previewOrPrint(const report::Report& paper, const report::PrintOptions& options)
{
    if (CashPrintShowDialog)
        report::preview(paper, options);
    else
        report::print(paper, options);
}
