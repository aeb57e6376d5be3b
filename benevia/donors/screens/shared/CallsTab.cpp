#include "donors/screens/shared/CallsTab.h"

#include "core/Prompts.h"
#include "donors/screens/reminders/YadAvariEdit.h"
#include "donors/screens/shared/CallEdit.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

CallsTab::CallsTab(Form* form, const QString& table)
    : form(form), calls{.table = table},
      grid(form, {.columns = {col::number("LogCallId", "شماره"), col::date("Date", "تاریخ"), col::date("Time", "زمان"),
                              col::text("CallUser", "تماس گیرنده"), col::text("Comment", "شرح").width(70)},
                  .emptyText = "تماسی ثبت نشده است",
                  .name = "CallGrid"})
{
    Action& newCall = form->action({"aNewCall", "جدید"}, [this] {
        edit(0);
        grid.reload();
    });
    newCall.enabledWhen([this] { return calls.isComplete(); });
    Action& editCall = rowAction(*form, grid, {"aEditCall", "ویرایش"},
                                 [this](const db::Row& call) { edit(call.number("LogCallId")); });
    Action& deleteCall = rowAction(*form, grid, {"aDeleteCall", "حذف"}, [this](const db::Row& call) {
        if (confirm("آیا از حذف اطمینان دارید؟"))
            operation([&] { calls.remove(call.number("LogCallId")); });
    });
    grid.onInsert(newCall).onEnter(editCall).onDelete(deleteCall);
    tools = {newCall, editCall, deleteCall};
}

void CallsTab::load(Id record, Id donor)
{
    calls.record = record;
    calls.donor = donor;
    grid.load(calls.list());
}

ui::Item CallsTab::item(const ui::Items& moreTools)
{
    tools.insert(tools.end(), moreTools.begin(), moreTools.end());
    return ui::Column{ui::Toolbar(tools), ui::Grow(grid)};
}

Action& CallsTab::reminder(AccType type)
{
    Action& remind = form->action({"aYadAvariNew", "ثبت یادآوری", {}, "appointment-new"}, [this, type] {
        TLib::ShowDialog<TYadAvariEditForm>({type, calls.record, calls.donor});
    });
    return remind.enabledWhen([this] { return calls.isComplete(); });
}

void CallsTab::edit(Id call)
{
    TLib::ShowDialog<TCallEditForm>({calls.donor, calls.table, calls.record, call});
}
