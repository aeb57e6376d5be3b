#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"
#include "ui/patterns/OperationsPage.h"

/// The operations page of the one-off, order or sacrifice receipts. A line adds its query, which must have the
/// receipt's key and `PersonId`, and puts the page together from `ReceiptFilters`, `DonorBatches` and what is here.
class ReceiptOperationsPage : public OperationsPage {
protected:
    enum class AfterCancelledPayment { Untick, KeepTicks };
    enum class Drafts { Printed, LeftOut };

    ReceiptOperationsPage(const DeliveryDesk& desk, const OperationsSpec& spec);

    /// The menu of transfer, payment and cancellation, followed by the line's own batches.
    ui::Item stateMenu(const ui::Items& more = {}, AfterCancelledPayment after = AfterCancelledPayment::Untick);
    /// Opens the current receipt, also on Enter, and reads the list again.
    Action& detailsAction(const ActionSpec& action);
    /// Counts a print of each ticked receipt that is not cancelled, and previews them.
    Action& receiptPrintAction(const ActionSpec& action, Drafts drafts);

    const DeliveryDesk& desk;

private:
    DeliveryReceipt receiptOf(const db::Row& row) const { return {desk.line, row.number(desk.line.keyColumn())}; }
    bool printReceipts(const db::Table& rows, Drafts drafts);
};
