#include "subscriptions/screens/receipts/ReceiptActions.h"

#include "donors/screens/pickers/StreetPickers.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/screens/dialogs/EshterakPickers.h"
#include "subscriptions/screens/receipts/GhabzView.h"
#include "subscriptions/screens/receipts/ReceiptPrint.h"
#include "ui/Screens.h"

namespace {

/// A receipt is paid to the agent with whom it was listed, and never to one who has taken it over since.
ReceiptChange::Step paying()
{
    const auto payment = TLib::ShowDialog<TPardakhtGhabzForm>();
    if (!payment)
        return {};
    return [payment = *payment](const db::Row& listed) {
        const Id receipt = keyOf<TEshterakGhabz>(listed);
        return listed.has("MamorId") ? TEshterakGhabz::payAsListed(receipt, listed.number("MamorId"), payment)
                                     : TEshterakGhabz(receipt).PardakhtGhabz(payment);
    };
}

struct Command {
    ReceiptChange change;
    QString batchDone;
    QString batchRefused = change.refused;
};

const Command& commandOf(ReceiptCommand command)
{
    using enum ReceiptCommand;
    static const std::map<ReceiptCommand, Command> commands{
        {Pay,
         {{"wallet-open", paying, "فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند"},
          "قبوض انتخابی پرداخت شدند."}},
        {Cancel,
         {{"dialog-cancel", [] { return calling(&TEshterakGhabz::EbtalGhabz); },
           "فقط قبوض صادر شده و يا چاپ شده مي توانند باطل شوند"},
          "قبوض انتخابی حذف شدند."}},
        {Decline,
         {{"list-remove", [] { return calling(&TEshterakGhabz::NoPardakhtGhabz); },
           "فقط قبوض چاپ شده مي توانند انصراف از پرداخت شوند"},
          "قبوض انتخابی انصراف از پرداخت شدند."}},
        {Transfer,
         {{"system-switch-user",
           [] { return calling(&TEshterakGhabz::EnteghalGhabz, TLib::ShowDialog<TEshterakMamorSelectForm>()); },
           "فقط قبوض صادر شده و يا چاپ شده مي توانند منتقل شوند"},
          "مامور قبوض انتخابی تغییر کردند.",
          "فقط قبوض صادر شده و يا چاپ شده مي توانند انتقال يابند"}},
        {ChangeStreet,
         {{"mark-location",
           [] {
               return calling(&TEshterakGhabz::ChangeStreet,
                              TLib::ShowDialog<TStreetSelectForm>({AgentRole::Collector}));
           },
           "تغییر خیابان قبض %1 انجام نشد"},
          "خیابان قبوض انتخابی تغییر کردند."}},
        {PayLater,
         {{"chronometer", [] { return calling(&TEshterakGhabz::PayFutureGhabz); },
           "فقط قبوض چاپ شده مي توانند در آينده پرداخت شوند"},
          "وضعیت قبوض انتخابی به پرداخت در آینده تغییر کردند."}},
        {Return,
         {{"edit-undo", [] { return calling(&TEshterakGhabz::ReturnGhabz); },
           "فقط قبوض پرداخت شده و يا انصراف از پرداخت و يا ابطال شده مي توانند به حالت چاپ برگردند"},
          "قبوض انتخابی به وضعیت چاپ برگشتند."}},
    };
    return commands.at(command);
}

} // namespace

int applyToReceipts(ReceiptCommand command, const db::Table& receipts)
{
    return commandOf(command).change.applyTo(receipts, TEshterakGhabz::table.keyColumn());
}

Batch receiptBatch(ReceiptCommand which, const ActionSpec& action)
{
    const Command& command = commandOf(which);
    Batch batch = command.change.batch(action);
    batch.refused = command.batchRefused;
    batch.done = command.batchDone;
    return batch;
}

ReceiptActions::ReceiptActions(Form& form, Grid& grid, ui::Handler refresh)
    : CurrentReceiptActions(form, grid, "EshterakGhabzId", std::move(refresh))
{
}

Action& ReceiptActions::change(ReceiptCommand command, const ActionSpec& action) const
{
    return declare(action, commandOf(command).change);
}

Action& ReceiptActions::view(const ActionSpec& action) const
{
    return declare(action, "document-preview", [](Id receipt) {
        TLib::ShowDialog<TGhabzViewForm>({receipt});
        return true;
    });
}

Action& ReceiptActions::print(const ActionSpec& action) const
{
    return declare(action, "document-print", printReceipt);
}
