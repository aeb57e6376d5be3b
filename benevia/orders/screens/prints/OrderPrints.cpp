#include "orders/screens/prints/OrderPrints.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "orders/records/OrderQueries.h"

namespace {

void addData(report::Report& paper, const std::vector<Id>& receipts, const Sql& among)
{
    const db::Table heads = orders::receiptHeads(receipts, among);
    const Sql billed = allOf({Sql("ProductOrder.OrderGhabzId IN (?)", listOf(receipts)), among});
    paper.data("POrderGhabz_Ghabz_Dataset", heads)
        .data("POrderGhabz_Order_Dataset", orders::withPrintTexts(db::query(orders::products(billed))))
        .set("PrintDate", TodaySolarDate)
        .set("DayOfWeek", TLib::DayOfWeek(heads[0].text("CeremonyDate")));
}

} // namespace

void addOrderReceiptData(report::Report& paper, const std::vector<Id>& receipts)
{
    addData(paper, receipts, {});
}

void addPricedOrderReceiptData(report::Report& paper, const std::vector<Id>& receipts)
{
    addData(paper, receipts, orders::priced());
}

report::Report orderLabels(Id receipt, Id order)
{
    auto labels = report::Report::file(OrderLabelFile);
    addData(labels, {receipt}, order == 0 ? Sql() : equals("ProductOrderId", order));
    return labels;
}

QString giversFile(const QString& stem)
{
    const QString folder = programPath("Order");
    makeFolder(folder);
    return folder + '/' + stem + ".txt";
}
