#include "agents/screens/delivery/DelivererPage.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "oneoff/screens/CashDesk.h"
#include "orders/screens/OrderDesk.h"
#include "receipts/records/Ledgers.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "ui/Screens.h"

namespace {

using enum report::Column::Kind;

const GridColumn donor = col::text("PersonFullName", "دهشمند");
const GridColumn issued = col::date("Date", "تاریخ ثبت");
const GridColumn purpose = col::text("Babat", "بابت");
const GridColumn method = col::text("PardakhtTypeName", "نحوه پرداخت");
const GridColumn quantity = col::number("Number", "تعداد");

GridColumn serial(const QString& column)
{
    return col::number(column, "سریال قبض");
}

GridColumn printedNumber(const QString& column)
{
    return col::number(column, "ش قبض");
}

GridColumns amountAndState()
{
    return {col::money("Amount", "مبلغ").sum(), col::text("StateName", "وضعیت"), col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"), col::text("Cmnt", "توضیحات")};
}

report::List receiptsPaper(const DeliveryLine& line)
{
    return {.title = "لیست قبوض مامور",
            .rowNumber = {},
            .columns = {{line.keyColumn(), "سریال قبض", Number},
                        {line.numberColumn(), "ش قبض", Number},
                        {"PersonFullName", "دهشمند"},
                        {"Date", "تاریخ ثبت", Date},
                        {"Babat", "بابت"},
                        {"Amount", "مبلغ", Money, true},
                        {"AmountCreate", "مبلغ هنگام ثبت", Money},
                        {"StateName", "وضعیت"},
                        {"VosoolDate", "تاریخ وصول", Date},
                        {"EbtalDate", "تاریخ ابطال", Date}},
            .sumLabel = "جمع مبلغ :"};
}

DelivererSpec oneOffPage()
{
    const GridColumns columns{
        serial("CashId").count(), printedNumber("CashNo"), donor, issued, purpose, method, quantity.sum()};
    return {oneOffDesk(), "قبوض موردي", {columns + amountAndState(), receiptsPaper(oneOffLine())}};
}

DelivererSpec sacrificePage()
{
    const GridColumns columns{serial("ZebhGhabzId"), printedNumber("ZebhGhabzNo").count(), donor, issued, method,
                              quantity.sum()};
    return {
        sacrificeDesk(), "ذبح", {columns + amountAndState() + GridColumns{purpose}, receiptsPaper(sacrificeLine())}};
}

report::List ordersPaper()
{
    return {.title = "لیست قبوض مامور",
            .rowNumber = "ردیف",
            .columns = {{"PersonFullName", "دهشمند"},
                        {"Date", "تاریخ ثبت", Date},
                        {"Babat", "بابت"},
                        {"StateName", "وضعیت"},
                        {"Amount", "مبلغ", Money, true},
                        {"Number", "تعداد کالا", Number},
                        {"VosoolDate", "تاریخ وصول", Date},
                        {"EbtalDate", "تاریخ ابطال", Date}},
            .sumLabel = "جمع :"};
}

/// Also takes a draft.
void payOrder(Id key, Id listedAgent)
{
    DeliveryReceipt receipt(orderLine(), key);
    if (receipt.state() == DeliveryState::Cancelled)
        return;
    if (receipt.MamorId != listedAgent) {
        showError(movedToAnotherAgentText(key, receipt.MamorId));
        return;
    }
    const auto payment = TLib::ShowDialog<TPardakhtGhabzForm>();
    if (!payment)
        inform(NoPaymentChosenText);
    else if (receipt.PaidGhabz(*payment))
        inform("وضعیت قبض به وصول شده تغییر کرد");
}

void transferOrder(Id key)
{
    DeliveryReceipt receipt(orderLine(), key);
    if (receipt.PrintNo() == 0)
        showError("فقط قبوضی که چاپ شده اند قابل انتقال به مامور دیگر هستند");
    else if (const auto agent = orderDesk().pickAgent(receipt.MamorId))
        receipt.EnteghalGhabz(*agent);
}

DelivererSpec orderPage()
{
    const GridColumns columns{
        serial("OrderGhabzId"), printedNumber("OrderGhabzNo").count(), donor, issued, method, quantity};
    return {.desk = pricedOrderDesk(),
            .lineCaption = "تاج گل",
            .receipts = {.columns = columns + amountAndState() + GridColumns{purpose},
                         .paper = ordersPaper(),
                         .payAllAction = "aPaySelectedGhabzs",
                         .pay = payOrder,
                         .transfer = transferOrder,
                         .actionsNeedRow = true,
                         .stateNames = {{1, "درحال وصول"}, {2, "وصول شده"}, {3, "ابطال شده"}}},
            .ledger = {.viewCaption = "مشاهده اطلاعات این سطر",
                       .printAction = "aPrintMamorAcc",
                       .sumLabel = "جمع کل :",
                       .where = "OrderGhabzId IS NOT NULL",
                       .moreColumns = {col::text("MamorFullName", "مامور")}},
            .money = {.collectionsPrintAction = "aVosoolListPrint",
                      .certificate = {"رسید پرداخت مامور", " ریال را بصورت", "به حسابداری تحویل داده است."},
                      .separatesThousands = false}};
}

struct TCashMamorAccForm : DelivererPage {
    TCashMamorAccForm() : DelivererPage(oneOffPage()) {}
};

struct TPOrderMamorAccForm : DelivererPage {
    TPOrderMamorAccForm() : DelivererPage(orderPage()) {}
};

struct TZOrderMamorAccForm : DelivererPage {
    TZOrderMamorAccForm() : DelivererPage(sacrificePage()) {}
};

const Screen<TCashMamorAccForm> oneOff("CashMamorAccForm", Line::Agents, Opens::AsPage);
const Screen<TPOrderMamorAccForm> orders("POrderMamorAccForm", Line::Agents, Opens::AsPage);
const Screen<TZOrderMamorAccForm> sacrifice("ZOrderMamorAccForm", Line::Agents, Opens::AsPage);

} // namespace
