#include "oneoff/screens/CashDesk.h"

#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/receipt/CashMamorSelect.h"
#include "ui/Screens.h"

namespace {

constexpr auto receiptDataset = "ReportDB_Cash_List";

void addReceiptData(report::Report& paper, const std::vector<Id>& receipts)
{
    const db::Table rows = db::query(cash::receipts(Sql("Cash.CashId IN (?)", listOf(receipts))));
    paper.data(receiptDataset, cash::withAmountTexts(rows));
}

} // namespace

const DeliveryDesk& oneOffDesk()
{
    static const DeliveryDesk desk{.line = oneOffLine(),
                                   .detailsForm = "CashDetailsForm",
                                   .pickAgent = [](Id) { return TLib::ShowDialog<TCashMamorSelectForm>(); },
                                   .receiptFile = "Cash/Report_Cash_List.fr3",
                                   .addReceiptData = addReceiptData};
    return desk;
}

void printCashEnvelopes(const db::Table& receipts, int copies)
{
    // An installation's own template may use the name of the receipt's dataset or that of the lists'.
    const db::Table rows = cash::withAmountTexts(receipts);
    previewOrPrint(report::Report::file(CashEnvelopeFile).data(receiptDataset, rows).data("frxDBDataset1", rows),
                   {.copies = copies, .collate = false});
}
