#pragma once

#include "receipts/records/DeliveryReceipt.h"
#include "report/windows/Output.h"

/// What the shared screens need of the one-off, order or sacrifice line beyond its records, and the commands on one
/// receipt that they all offer. Each line has one: `oneOffDesk()`.
struct DeliveryDesk {
    const DeliveryLine& line;
    QString detailsForm; ///< Its name in the catalogue; it takes the receipt's key.
    /// Asks for a deliverer. `current`, unless it is 0, is the one who has the receipt now.
    std::optional<Id> (*pickAgent)(Id current);
    QString receiptFile; ///< "Cash/Report_Cash_List.fr3"
    /// Gives that template the datasets of these receipts.
    void (*addReceiptData)(report::Report& paper, const std::vector<Id>& receipts);

    void showDetails(Id receipt) const;

    // These two take only a receipt in collection, ask for what they need, and tell the user why not.
    /// A receipt that a list showed with `listedAgent` is paid only while he has it.
    Outcome pay(Id receipt, std::optional<Id> listedAgent = {}) const;
    Outcome transfer(Id receipt) const;

    /// The receipts on paper, with the variable PrintDate. Nothing is counted.
    report::Report paperOf(const std::vector<Id>& receipts) const;
    /// The same after counting a print of each. If one cannot be counted, none is, and there is no paper.
    std::optional<report::Report> countedPaperOf(const std::vector<Id>& receipts) const;
};

inline constexpr auto NoPaymentChosenText = "نحوه پرداخت انتخاب نشده است";
inline constexpr auto NoAgentChosenText = "مامور بدرستی انتخاب نشده است";

/// Done if the receipt is no draft, or the user has agreed to make it final. Tells the user why not.
Outcome makeFinalForPrint(DeliveryReceipt& receipt);

/// To the preview while `CashPrintShowDialog` is on, otherwise straight to the printer.
void previewOrPrint(const report::Report& paper, const report::PrintOptions& options = {});
