#include "sacrifice/screens/ZebhDesk.h"

#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/receipt/ZebhMamorSelect.h"
#include "ui/Screens.h"

namespace {

void addReceiptData(report::Report& paper, const std::vector<Id>& receipts)
{
    const Sql wanted("ZebhGhabz.ZebhGhabzId IN (?)", listOf(receipts));
    paper.data(ZebhReceiptDataset, zebh::withPrintTexts(db::query(zebh::receipts(wanted))));
}

} // namespace

const DeliveryDesk& sacrificeDesk()
{
    static const DeliveryDesk desk{.line = sacrificeLine(),
                                   .detailsForm = "ZOrderGhabzDetailsForm",
                                   .pickAgent = [](Id) { return TLib::ShowDialog<TZebhMamorSelectForm>(); },
                                   .receiptFile = "Zebh/Report_ZOrderGhabz.fr3",
                                   .addReceiptData = addReceiptData};
    return desk;
}
