#include "subscriptions/screens/receipts/ReceiptActions.h"

#include "donors/screens/pickers/StreetPickers.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/screens/dialogs/EshterakPickers.h"
#include "subscriptions/screens/receipts/GhabzView.h"
#include "subscriptions/screens/receipts/ReceiptPrint.h"
#include "ui/Screens.h"

namespace {

using Change = std::function<Outcome(const TEshterakGhabz&)>;

template <class Answer, class Operation>
Change given(const std::optional<Answer>& answer, Operation operation)
{
    return answer ? Change(std::bind(operation, std::placeholders::_1, *answer)) : Change();
}

struct Command {
    const char* icon;
    /// Asks for what the change needs; none when the user cancels.
    Change (*prepare)();
    const char* refused; ///< "%1" stands for the receipt's number.
    const char* batchDone;
    const char* batchRefused = refused;
};

const Command& commandOf(ReceiptCommand command)
{
    using enum ReceiptCommand;
    static const std::map<ReceiptCommand, Command> commands{
        {Pay,
         {"wallet-open", [] { return given(TLib::ShowDialog<TPardakhtGhabzForm>(), &TEshterakGhabz::PardakhtGhabz); },
          "فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند", "قبوض انتخابی پرداخت شدند."}},
        {Cancel,
         {"dialog-cancel", [] { return Change(&TEshterakGhabz::EbtalGhabz); },
          "فقط قبوض صادر شده و يا چاپ شده مي توانند باطل شوند", "قبوض انتخابی حذف شدند."}},
        {Decline,
         {"list-remove", [] { return Change(&TEshterakGhabz::NoPardakhtGhabz); },
          "فقط قبوض چاپ شده مي توانند انصراف از پرداخت شوند", "قبوض انتخابی انصراف از پرداخت شدند."}},
        {Transfer,
         {"system-switch-user",
          [] { return given(TLib::ShowDialog<TEshterakMamorSelectForm>(), &TEshterakGhabz::EnteghalGhabz); },
          "فقط قبوض صادر شده و يا چاپ شده مي توانند منتقل شوند", "مامور قبوض انتخابی تغییر کردند.",
          "فقط قبوض صادر شده و يا چاپ شده مي توانند انتقال يابند"}},
        {ChangeStreet,
         {"mark-location",
          [] {
              return given(TLib::ShowDialog<TStreetSelectForm>({AgentRole::Collector}), &TEshterakGhabz::ChangeStreet);
          },
          "تغییر خیابان قبض %1 انجام نشد", "خیابان قبوض انتخابی تغییر کردند."}},
        {PayLater,
         {"chronometer", [] { return Change(&TEshterakGhabz::PayFutureGhabz); },
          "فقط قبوض چاپ شده مي توانند در آينده پرداخت شوند", "وضعیت قبوض انتخابی به پرداخت در آینده تغییر کردند."}},
        {Return,
         {"edit-undo", [] { return Change(&TEshterakGhabz::ReturnGhabz); },
          "فقط قبوض پرداخت شده و يا انصراف از پرداخت و يا ابطال شده مي توانند به حالت چاپ برگردند",
          "قبوض انتخابی به وضعیت چاپ برگشتند."}},
    };
    return commands.at(command);
}

ActionSpec withIcon(ActionSpec action, const QString& icon)
{
    if (action.icon.isEmpty())
        action.icon = icon;
    return action;
}

} // namespace

int applyToReceipts(ReceiptCommand which, const std::vector<Id>& receipts)
{
    const Command& command = commandOf(which);
    const Change change = command.prepare();
    if (!change)
        return 0;
    return std::ranges::count_if(receipts, [&](Id receipt) {
        const Outcome outcome = change(TEshterakGhabz(receipt));
        if (outcome == Outcome::Refused)
            showError(QString(command.refused).replace("%1", QString::number(receipt)));
        return bool(outcome);
    });
}

Batch receiptBatch(ReceiptCommand which, const ActionSpec& action)
{
    const Command& command = commandOf(which);
    const auto prepare = [&command]() -> Batch::Step {
        const Change change = command.prepare();
        if (!change)
            return {};
        return [change](const db::Row& row) { return change(TEshterakGhabz(row.number("EshterakGhabzId"))); };
    };
    return {.action = withIcon(action, command.icon),
            .prepare = prepare,
            .refused = command.batchRefused,
            .done = command.batchDone};
}

ReceiptActions::ReceiptActions(Form& form, Grid& grid, ui::Handler refresh)
    : form(form), grid(grid), refresh(refresh ? refresh : [&grid] { grid.reload(); })
{
}

Action& ReceiptActions::change(ReceiptCommand command, const ActionSpec& action) const
{
    return declare(action, commandOf(command).icon,
                   [command](Id receipt) { return applyToReceipts(command, {receipt}) > 0; });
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

Action& ReceiptActions::declare(ActionSpec action, const QString& icon, std::function<bool(Id)> work) const
{
    return grid.needsRow(form.action(withIcon(action, icon), [&grid = grid, refresh = refresh, work] {
        const Id receipt = grid.current().number("EshterakGhabzId");
        if (work(receipt)) {
            refresh();
            grid.locate(receipt);
        }
    }));
}
