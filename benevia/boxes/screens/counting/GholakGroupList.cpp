#include "boxes/screens/counting/GholakGroupEdit.h"
#include "boxes/screens/counting/GholakGroupShomaresh.h"
#include "core/Prompts.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

using enum CountingBatch::State;

/// The counting batches, and the way to their two pages.
class TGholakGroupListForm : public ListForm {
public:
    TGholakGroupListForm();

private:
    Sql statement(const Sql& where) const override
    {
        return CountingBatch::list(where).readingWhole("GholakGroup", "every counting batch, newest first");
    }
    Action& batchAction(const ActionSpec& action, void (*work)(const CountingBatch&));
};

const Screen<TGholakGroupListForm> registered("GholakGroupListForm", Line::Boxes, Opens::AsPage);

void edit(const CountingBatch& batch)
{
    if (batch.state() == Counted)
        return showError("فقط لیست ها در وضعیت چاپ شده قابل ویرایش هستند");
    TLib::Show<TGholakGroupEditForm>({batch.id()});
}

void discard(const CountingBatch& batch)
{
    if (batch.state() != Open)
        return showError("فقط لیست ها در وضعیت چاپ شده قابل حذف هستند");
    if (confirm("از حذف لیست اطمینان دارید ؟"))
        batch.remove();
}

void count(const CountingBatch& batch)
{
    if (batch.state() == Open)
        return showError("لیست ها در وضعیت چاپ شده قابل شمارش نیستند");
    TLib::Show<TGholakGroupShomareshForm>({batch.id()});
}

TGholakGroupListForm::TGholakGroupListForm()
    : ListForm({.caption = "لیست دسته قبض",
                .grid = {.columns = {col::number("GholakGroupId", "ش لیست"), col::date("Date", "تاریخ ثبت"),
                                     col::text("UserStr", "کاربر ثبت کننده"), col::number("Receipts", "تعداد قبض"),
                                     col::text("GholakGroupStateName", "وضعیت لیست")}}})
{
    Action& opening = action({"aNew", "جدید"}, [] { TLib::Show<TGholakGroupEditForm>(); });
    Action& editing = batchAction({"aEdit", "ویرایش"}, edit);
    Action& deleting = batchAction({"aDelete", "حذف"}, discard);
    grid.onInsert(opening).onEnter(editing).onDelete(deleting);
    layOut({}, {opening, editing, deleting, ui::Separator(),
                batchAction({"aShomaresh", "ثبت شمارش", {}, "wallet-open"}, count)});
}

Action& TGholakGroupListForm::batchAction(const ActionSpec& action, void (*work)(const CountingBatch&))
{
    return rowAction(action, [work](const db::Row& row) { work(CountingBatch(row.number("GholakGroupId"))); });
}

} // namespace
