#include "donors/records/Names.h"
#include "donors/screens/shared/DonorFilters.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/OrderDesk.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "receipts/screens/delivery/ReceiptOperations.h"
#include "ui/Catalogue.h"
#include "ui/patterns/NoMatch.h"

namespace {

constexpr auto listFile = "Order/Report_POrderGhabzOperation_GhabzList.fr3";
constexpr auto envelopeFile = "Order/Report_POrderGhabzOperation_Pakat.fr3";

GridColumns columns()
{
    return {col::number("OrderGhabzNo", "شماره قبض"),
            col::number("OrderGhabzId", "سریال قبض").count(),
            col::text("PersonFullName", "دهشمند"),
            col::number("Year", "سال"),
            col::date("Date", "تاریخ ثبت"),
            col::number("Number", "تعداد کالا").sum(),
            col::money("Amount", "مبلغ").sum(),
            col::text("OrderGhabzStateName", "وضعیت"),
            col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"),
            col::money("AmountCreate", "مبلغ پیش از ابطال").sum(),
            col::text("Babat", "بابت"),
            col::text("PardakhtTypeName", "شیوه پرداخت"),
            col::text("Mamor", "مامور")};
}

} // namespace

class TPOrderGhabzOperationForm : public ReceiptOperationsPage {
public:
    TPOrderGhabzOperationForm();

private:
    Sql statement(const Sql& where) const override
    {
        return orders::receiptsInFull(where).readingWhole("OrderGhabz|Person", orders::whyAnyReceipt);
    }
    void addFilters();
};

const Screen<TPOrderGhabzOperationForm> registered("POrderGhabzOperationForm", Line::Orders, Opens::AsPage);

TPOrderGhabzOperationForm::TPOrderGhabzOperationForm()
    : ReceiptOperationsPage(pricedOrderDesk(), {.caption = "عملیات قبوض تاج گل",
                                                .grid = {.columns = columns(), .key = "OrderGhabzId", .frozen = 3},
                                                .show = {"AFilter", "نمایش", "Ctrl+Enter"}})
{
    addFilters();
    tellWhenNothingMatches(*this, grid);
    addSearchOnEnter({{"شماره قبض", {"OrderGhabzNo"}, Typed::Number}, {"سریال قبض", {"OrderGhabzId"}, Typed::Number}});

    const DonorBatches ready(batches);
    Batch sms = smsBatch({"Order", "OrderGhabz"});
    sms.allowsEmpty = true;
    const Prints prints{.list = {listFile, "ListDBDataset"},
                        .envelope = {envelopeFile, "POrderGhabzOperation_Pakat_Dataset"},
                        .drafts = Drafts::Printed,
                        .designers = {{{"aPrintListEdit", "ویرایش چاپ لیستی"},
                                       {"aPrintGhabzEdit", "ویرایش چاپ قبض"},
                                       {"aPrintPakatEdit", "ویرایش چاپ پاکت"}}}};
    layOut({detailsAction({"aGhabzDetails", "نمایش جزئیات قبض"}), stateMenu(), printMenu(ready, prints),
            ready.classificationMenu(), batches.add(sms), ready.excel()});
}

void TPOrderGhabzOperationForm::addFilters()
{
    ReceiptFilters usual(this, filters, desk.line);
    usual.donor().keepsInput();
    filters.contains("DonorName", "نام دهشمند:", {nameAndFamily("Person")}).keepsInput();
    usual.issuer().keepsInput();
    usual.state().keepsInput();
    usual.paymentMethod().keepsInput();
    usual.year();
    usual.agent();
    usual.collector().keepsInput();
    usual.courier();
    usual.comment().keepsInput();
    usual.paymentComment().keepsInput();

    filters.newPage();
    usual.dates();
    for (const char* date : {"Date", "PrintDate", "VosoolDate", "EbtalDate"})
        filters[date].keepsInput();
    usual.number();
    usual.amount().keepsInput();

    filters.newPage();
    filters.equal("PrintNo", "تعداد چاپ : ", "OrderGhabz.PrintNo").keepsInput();
    addDonorGroupFilter(filters, "OrderGhabz.PersonId").keepsInput();
    addDonorTagFilter(filters, "OrderGhabz.PersonId").keepsInput();
}
