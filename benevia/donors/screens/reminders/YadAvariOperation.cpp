#include "donors/records/Reminders.h"
#include "donors/screens/shared/DonorBatches.h"
#include "frame/records/Users.h"
#include "ui/Catalogue.h"
#include "ui/patterns/NoMatch.h"
#include "ui/patterns/OperationsPage.h"

#include <QLabel>

namespace {

GridColumns columns()
{
    return {col::number("YadAvariId", "شماره"),
            col::text("AccTypeName", "بخش"),
            col::text("YadAvariTypeName", "نوع"),
            col::date("Date", "تاریخ"),
            col::text("Cmnt", "توضیحات"),
            col::text("UserFullName", "کاربر"),
            col::flag("Active", "وضعیت", "فعال", "غيرفعال").named("ActiveStr")};
}

Batch changingState(const ActionSpec& action, bool pending)
{
    return {.action = action,
            .step = [pending](const db::Row& row) { return reminders::setPending(row.number("YadAvariId"), pending); },
            .rereads = false,
            .allowsEmpty = true,
            .after =
                [](const Batch::Counts& counts) {
                    if (counts.done > 0 || counts.failed + counts.refused == 0)
                        inform("تغییر وضعیت انجام شد");
                }};
}

/// Lists the reminders, and declares them done or pending again.
class TYadAvariOperationForm : public OperationsPage {
public:
    TYadAvariOperationForm()
        : OperationsPage({.caption = "عملیات یادآوری",
                          .grid = {.columns = columns(), .search = GridSearch::Filter, .name = "YadAvariGrid"},
                          .show = {"aSearch", "نمایش", "Ctrl+S"},
                          .back = "aReturn",
                          .selectAll = "aSelectAll",
                          .unselectAll = "aUnSelect"})
    {
        filters.lookup("User", "کاربر :", "YadAvari.UserId", users::names());
        filters.yesNo("Active", "وضعیت:", "YadAvari.Active", "فعال", "غیر فعال");
        filters.lookup("Type", "نوع :", "YadAvari.YadAvariTypeId", reminders::types()).keepsInput();
        filters.lookup("AccType", "بخش :", "YadAvari.AccTypeId", reminders::recordKinds());

        tellWhenNothingMatches(*this, grid, /*blink*/ true);
        tickedLabel()->setObjectName("SelectLabel");

        const ui::Items changes =
            batches.addAll({changingState({"aProgress", "تغییر وضعیت به انجام نشده", {}, "edit-undo"}, true),
                            changingState({"aFinished", "تغییر وضعیت به انجام شده", {}, "dialog-ok-apply"}, false)});
        layOut({ui::Menu("عملیات گروهی", changes, "run-build"), DonorBatches(batches).excel("aExcelExport")});
        setDialogSize(1100, 600);
    }

private:
    Sql statement(const Sql& where) const override { return reminders::list(where); }
};

const Screen<TYadAvariOperationForm> registered("YadAvariOperationForm", Line::Donors, Opens::AsDialog);

} // namespace
