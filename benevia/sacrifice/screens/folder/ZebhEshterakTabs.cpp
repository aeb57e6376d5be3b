#include "core/VRVar.h"
#include "donors/screens/shared/ChangeLog.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/folder/ZebhEshterakFolder.h"
#include "ui/patterns/ListForm.h"

Sql TZebhEshterakFolderForm::receiptsOfYear() const
{
    return allOf({equals("ZebhGhabz.PersonId", record()["PersonId"]), equals("ZebhGhabz.Year", year.value())});
}

Tabs::Tab TZebhEshterakFolderForm::receiptsTab()
{
    const GridColumns columns =
        zebhColumns({"ZebhGhabzId", "ZebhGhabzNo", "MonthTypeName", "GhabzTypeName", "Date"}) +
        GridColumns{zebhColumn("Amount").sum(), zebhColumn("ZebhGhabzStateName"), zebhColumn("Babat")};
    Grid& grid = *new Grid(this, {.columns = columns, .name = "Receipts"});
    Action& details = rowAction(*this, grid, {"aGhabzDetails", "جزئیات قبض", {}, "document-preview"},
                                [](const db::Row& row) { sacrificeDesk().showDetails(row.number("ZebhGhabzId")); });
    Action& print = grid.needsRow(action({"aPrintGhabzList", "چاپ لیست قبوض"}, [this] { printReceipts(); }));
    grid.onEnter(details);
    return {"F2 قبوض مشترك", ui::Column{ui::Toolbar{details, print}, ui::Grow(grid)},
            [this, &grid] { grid.load(zebh::receipts(receiptsOfYear())); }};
}

Tabs::Tab TZebhEshterakFolderForm::ordersTab()
{
    const GridColumns columns =
        zebhColumns({"ZebhOrderId", "ZebhGhabzId", "ZebhBabatName", "AnimalTypeName", "ZebhNumber"}) +
        GridColumns{col::money("ZebhPrice", "مبلغ"), receiveMethodColumn("تحويل گوشت")} +
        zebhColumns({"IsCompleteStr", "ZebhDate", "ZebhStateStr"});
    Grid& grid = *new Grid(this, {.columns = columns, .name = "Orders"});
    return {"F3 سفارشات مشترک", grid, [this, &grid] { grid.load(zebh::orders(receiptsOfYear())); }};
}

Tabs::Tab TZebhEshterakFolderForm::changesTab()
{
    Grid& grid = *new Grid(this, {.columns = changeColumns(), .name = "Changes"});
    return {"F4 سابقه تغییرات", grid, [this, &grid] {
                grid.load(
                    Sql("SELECT * FROM (?) Changes ORDER BY LogDataId DESC", changesOf("ZebhEshterak", recordId())));
            }};
}

void TZebhEshterakFolderForm::printReceipts() const
{
    using enum report::Column::Kind;
    const report::List list{.title = "لیست قبوض ذبح مشترک",
                            .dataset = "GhabzList_Dataset",
                            .columns = {{"ZebhGhabzNo", "شماره قبض", Number},
                                        {"PersonFullName", "دهشمند"},
                                        {"Amount", "مبلغ", Money, true},
                                        {"Date", "تاریخ", Date},
                                        {"ZebhGhabzStateName", "وضعیت"},
                                        {"VosoolDate", "تاریخ وصول", Date},
                                        {"EbtalDate", "تاریخ ابطال", Date},
                                        {"MamorFullName", "مامور"},
                                        {"Babat", "بابت"}},
                            .sumLabel = "جمع کل :",
                            .closing = {"صادر کننده: [ReportUser]"},
                            .date = "تاریخ چاپ: [PrintDate]"};
    report::preview(report::Report::list(list, db::query(zebh::receipts(equals("ZebhGhabz.PersonId", donorId()))))
                        .set("ReportUser", CurrentUserFullName())
                        .set("PrintDate", TodaySolarDate));
}
