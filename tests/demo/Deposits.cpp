#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Rows.h"

namespace demo {

namespace {

/// The accountant has had the subscription receipts of every shift before the last thirty days, a file each.
void exportOlderShifts()
{
    // The paid subscription receipts, by the expression of the view that an index repeats.
    const Sql older("SELECT 1 AS AccTypeId, EshterakGhabzId AS GhabzID, VosoolDate, VosoolUserId AS UserId"
                    " FROM EshterakGhabz WHERE (CASE WHEN EshterakGhabzStateId = 4 THEN VosoolDate END) < ?"
                    " ORDER BY VosoolDate, VosoolUserId, EshterakGhabzId",
                    daysAgo(30));
    int file = 36'000'000;
    QString shift;
    for (const db::Row& receipt : db::query(older)) {
        if (const QString now = receipt.text("VosoolDate") + receipt.text("UserId"); now != shift) {
            shift = now;
            file += 1'234;
        }
        db::insert("VoucherExport", {{"Package", 1},
                                     {"AccTypeId", receipt["AccTypeId"]},
                                     {"GhabzID", receipt["GhabzID"]},
                                     {"VosoolDate", receipt["VosoolDate"]},
                                     {"Document", QString::number(file) + ".jsn"}});
    }
}

} // namespace

/// In each line, every agent has handed in what was collected in each month, and still holds today's money.
void fillDeposits()
{
    exportOlderShifts();
    const Sql collected("SELECT MamorId, AccTypeId, MAX(Date) AS LastDate, SUM(Amount) AS Total FROM MamorAcc "
                        "WHERE Date < ? GROUP BY MamorId, AccTypeId, SUBSTR(Date, 1, 7) "
                        "ORDER BY MamorId, AccTypeId, LastDate DESC",
                        daysAgo(0));
    for (const db::Row& month : db::query(collected)) {
        const QString date = addSolarDays(month.text("LastDate"), 1);
        db::insert("Variz", {{"VarizId", branchKey(month.index() + 1)},
                             {"BranchId", 1},
                             {"MamorId", month["MamorId"]},
                             {"AccTypeId", month["AccTypeId"]},
                             {"Amount", month["Total"]},
                             {"PardakhtTypeId", 3},
                             {"Date", date},
                             {"Year", solarYearOf(date)},
                             {"Cmnt", QString("فیش شماره %1").arg(48'210 + month.index() * 17)}});
    }
}

} // namespace demo
