#pragma once

#include "receipts/screens/periodic/ReceiptChange.h"

/// The changes that a clerk can make to a box receipt.
enum class BoxReceiptCommand { Empty, Count, EmptyLater, Decline, Void, ChangeStreet, Transfer, Return };

/// The command over the ticked rows of a list that has `GholakGhabzId`.
Batch boxReceiptBatch(BoxReceiptCommand command, const ActionSpec& action);

/// Declares actions on the current row of a list that has `GholakGhabzId`. A local will do:
///
///     const BoxReceiptActions receipt(*this, grid, [this] { reload(); });
///     ui::Toolbar{receipt.view({"AShowGhabz", "مشاهده قبض"}), receipt.change(BoxReceiptCommand::Count, {...})};
class BoxReceiptActions : CurrentReceiptActions {
public:
    enum class Prints { IssuedOrPrinted, AlsoCounted };

    /// `refresh` runs after whatever may have changed the receipt. Without it the list is read again.
    BoxReceiptActions(Form& form, Grid& grid, ui::Handler refresh = {});

    /// `refused` is for a screen that words the refusal in its own way.
    Action& change(BoxReceiptCommand command, const ActionSpec& action, const QString& refused = {}) const;
    Action& view(const ActionSpec& action) const;
    /// Straight to the printer's dialog.
    Action& print(const ActionSpec& action, Prints which) const;
    /// Previews the acknowledgement, whatever the receipt's state.
    Action& acknowledge(const ActionSpec& action) const;
};
