#pragma once

#include "receipts/screens/periodic/ReceiptChange.h"

/// The changes that a clerk can make to a subscription receipt.
enum class ReceiptCommand { Pay, Cancel, Decline, Transfer, ChangeStreet, PayLater, Return };

/// Opens the command's dialog once, if it has one, and applies the command to each receipt as listed (rows with
/// `EshterakGhabzId`), explaining each refusal. Answers how many were changed.
int applyToReceipts(ReceiptCommand command, const db::Table& receipts);

/// The command over the ticked rows of a list that has `EshterakGhabzId` as its key.
Batch receiptBatch(ReceiptCommand command, const ActionSpec& action);

/// Declares actions on the current row of a list that has `EshterakGhabzId`. A local will do:
///
///     const ReceiptActions receipt(*this, grid, [this] { reload(); });
///     ui::Toolbar{receipt.view({"AShowGhabz", "مشاهده قبض"}), receipt.change(ReceiptCommand::Pay, {...})};
class ReceiptActions : CurrentReceiptActions {
public:
    /// `refresh` runs after whatever may have changed the receipt. Without it the list is read again.
    ReceiptActions(Form& form, Grid& grid, ui::Handler refresh = {});

    Action& change(ReceiptCommand command, const ActionSpec& action) const;
    Action& view(const ActionSpec& action) const;
    /// Straight to the printer's dialog.
    Action& print(const ActionSpec& action) const;
};
