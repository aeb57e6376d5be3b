#include "boxes/screens/receipts/BoxReceiptActions.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/counting/ShomareshEdit.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "boxes/screens/receipts/BoxReceiptPrint.h"
#include "boxes/screens/receipts/GholakGhabzView.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "ui/Screens.h"

namespace {

constexpr auto keyColumn = "GholakGhabzId";

ReceiptChange::Step counting()
{
    return [](const db::Row& listed) {
        const Id receipt = keyOf<TGholakGhabz>(listed);
        return countReceipt(listed.has("MamorId") ? TGholakGhabz::listedWith(receipt, listed.number("MamorId"))
                                                  : TGholakGhabz(receipt));
    };
}

ReceiptChange::Step moving()
{
    return calling(&TGholakGhabz::ChangeStreet, TLib::ShowDialog<TStreetSelectForm>({AgentRole::Emptier}));
}

ReceiptChange::Step transferring()
{
    return calling(&TGholakGhabz::Enteghal, TLib::ShowDialog<TGholakMamorSelectForm>());
}

template <auto operation>
ReceiptChange::Step just()
{
    return calling(operation);
}

const ReceiptChange& changeOf(BoxReceiptCommand command)
{
    using enum BoxReceiptCommand;
    static const std::map<BoxReceiptCommand, ReceiptChange> changes{
        {Empty,
         {"archive-extract", just<&TGholakGhabz::Takhlieh>, "فقط قبوض صادر شده و يا چاپ شده مي توانند تخلیه شوند"}},
        {Count, {"wallet-open", counting, {}}},
        {EmptyLater,
         {"chronometer", just<&TGholakGhabz::TakhliehInFuture>, "فقط قبوض چاپ شده مي توانند در آينده تخلیه شوند"}},
        {Decline, {"list-remove", just<&TGholakGhabz::Cancel>, "فقط قبوض چاپ شده مي توانند انصراف داده شوند."}},
        {Void, {"dialog-cancel", just<&TGholakGhabz::Ebtal>, "فقط قبوض صادر شده و يا چاپ شده مي توانند باطل شوند"}},
        {ChangeStreet, {"mark-location", moving, "خیابان تغییر نکرد "}},
        {Transfer, {"system-switch-user", transferring, "فقط قبوض صادر شده و يا چاپ شده مي توانند منتقل شوند"}},
        {Return,
         {"edit-undo", just<&TGholakGhabz::Return>,
          "فقط قبوض پرداخت شده و يا ابطال شده مي توانند به حالت چاپ برگردند"}},
    };
    return changes.at(command);
}

} // namespace

Batch boxReceiptBatch(BoxReceiptCommand command, const ActionSpec& action)
{
    return changeOf(command).batch(action);
}

BoxReceiptActions::BoxReceiptActions(Form& form, Grid& grid, ui::Handler refresh)
    : CurrentReceiptActions(form, grid, ::keyColumn, std::move(refresh))
{
}

Action& BoxReceiptActions::change(BoxReceiptCommand command, const ActionSpec& action, const QString& refused) const
{
    ReceiptChange change = changeOf(command);
    if (!refused.isEmpty())
        change.refused = refused;
    return declare(action, change);
}

Action& BoxReceiptActions::view(const ActionSpec& action) const
{
    return declare(action, "document-preview", [](Id receipt) {
        TLib::ShowDialog<TGholakGhabzViewForm>({receipt});
        return true;
    });
}

Action& BoxReceiptActions::print(const ActionSpec& action, Prints which) const
{
    std::vector states{GholakGhabzState::Issued, GholakGhabzState::Printed};
    if (which == Prints::AlsoCounted)
        states.push_back(GholakGhabzState::Counted);
    return declare(action, "document-print", [states](Id receipt) {
        return printBoxReceipts(allOf({boxReceipts::isReceipt(receipt), boxReceipts::inState(states)}),
                                PrintTo::Printer);
    });
}

Action& BoxReceiptActions::acknowledge(const ActionSpec& action) const
{
    return declare(action, "document-print", [](Id receipt) {
        return tryTo([receipt] { previewAcknowledgements(boxReceipts::isReceipt(receipt)); });
    });
}
