#pragma once

#include "donors/screens/shared/DonorBatches.h"
#include "receipts/screens/delivery/DeliveryDesk.h"
#include "ui/patterns/OperationsPage.h"

/// The operations page of the one-off, order or sacrifice receipts. A line adds its query, which must have the
/// receipt's key and `PersonId`, and puts the page together from `ReceiptFilters`, `DonorBatches` and what is here.
class ReceiptOperationsPage : public OperationsPage {
protected:
    enum class AfterCancelledPayment { Untick, KeepTicks };
    enum class Drafts { Printed, LeftOut };

    /// The prints of the order and sacrifice pages: a list and envelopes of the ticked rows, each a template with one
    /// dataset, and the receipts themselves.
    struct Prints {
        struct Paper {
            QString file;
            QString dataset;
        };
        Paper list;
        Paper envelope;
        Drafts drafts;
        /// The designers of the list, of the receipt and of the envelope.
        std::array<ActionSpec, 3> designers;
        /// Adds the texts that the templates print to the rows of the list and of the envelopes.
        std::function<db::Table(const db::Table&)> withTexts = {};
    };

    ReceiptOperationsPage(const DeliveryDesk& desk, const OperationsSpec& spec);

    /// The menu of transfer, payment and cancellation, followed by the line's own batches.
    ui::Item stateMenu(const ui::Items& more = {}, AfterCancelledPayment after = AfterCancelledPayment::Untick);
    /// The menu "چاپ": the three prints, then their designers.
    ui::Item printMenu(const DonorBatches& ready, const Prints& prints);
    /// Opens the current receipt, also on Enter, and reads the list again.
    Action& detailsAction(const ActionSpec& action);
    /// Counts a print of each ticked receipt that is not cancelled, and previews them.
    Action& receiptPrintAction(const ActionSpec& action, Drafts drafts);

    const DeliveryDesk& desk;

private:
    DeliveryReceipt receiptOf(const db::Row& row) const { return {desk.line, row.number(desk.line.keyColumn())}; }
    bool printReceipts(const db::Table& rows, Drafts drafts);
};
