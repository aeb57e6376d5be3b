#include "orders/screens/worklist/ReceiptsTab.h"

#include "core/VRVar.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/worklist/WorkListPrints.h"
#include "receipts/screens/delivery/ReceiptFilters.h"

#include <QLabel>

namespace {

GridColumns receiptColumns()
{
    return {col::number("OrderGhabzId", "سریال قبض").count(),
            col::number("OrderGhabzNo", "شماره قبض"),
            col::number("PersonId", "ش دهشمند"),
            col::text("DonorFullName", "دهشمند"),
            col::date("Date", "تاریخ"),
            col::number("Number", "تعداد کالا"),
            col::money("Amount", "مبلغ دریافتی").sum(),
            col::text("OrderGhabzStateName", "وضعیت"),
            col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"),
            col::flag("Calculated", "محاسبه شده").named("CalculatedStr"),
            col::text("Babat", "بابت")};
}

} // namespace

ReceiptsTab::ReceiptsTab(Form* form)
    : grid(form, {.columns = receiptColumns(), .ticks = true, .name = "Receipts"}), form(form)
{
    ReceiptFilters common(form, filters, orderLine());
    filters.equal("Date", "تاریخ ثبت :", "OrderGhabz.Date", Typed::Date).startsAt(TodaySolarDate).ticked().keepsInput();
    common.issuer("کاربر :").ticked().input().setValue(CurrentUserId);
    common.donor("دهشمند :").keepsInput();
    filters.lookup("NahveSefaresh", "نحوه سفارش :", "NahveSefareshId", orders::channels());
    filters.yesNo("Calculated", "محاسبه شده :", "Calculated");
    common.state("وضعیت :");
    filters
        .search("Search", "جستجو :",
                {{"شماره قبض", {"OrderGhabzNo"}, Typed::Number}, {"سریال قبض", {"OrderGhabzId"}, Typed::Number}})
        .onChange([this] { search(); });
}

ui::Item ReceiptsTab::item(Action& details, Action& newOrder)
{
    Action& show = form->action({"aSearchOrderGhabz", "نمایش", {}, "view-filter", Tone::Main}, [this] { search(); });
    Action& print = form->action({"aPrintGhabzList", "محاسبه و چاپ گروهی قبوض"}, [this] {
        ui::guarded([this] {
            if (printAndCalculate(grid.tickedRowsInTurn().numbers("OrderGhabzId")))
                grid.untickAll();
        });
        grid.reload();
    });
    print.enabledWhen([this] { return grid.tickedCount() > 0; });
    grid.onEnter(details);

    using namespace ui;
    return Column{
        Group({}, Row{Grow(filters.panel()), Column{Stretch(), show}}),
        Toolbar{newOrder, details, Separator(), batches.addSelectAll("aSelectAllGhabz"),
                batches.addUnselectAll("aUnselectGhabz"), print, grid.newTickedLabel(), Stretch(),
                filters["Search"].item()},
        Grow(grid),
    };
}

void ReceiptsTab::search()
{
    grid.load(orders::receipts(filters.where()).readingWhole("OrderGhabz|Person", orders::whyAnyReceipt));
}
