#include "donors/screens/shared/CallEdit.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TCallEditForm> registered("CallEditForm", Line::Donors, Opens::AsDialog, {101, "Person", 101});

} // namespace

TCallEditForm::TCallEditForm(const Input& input)
    : Form("ثبت و ویرایش تماس"), calls{input.CallPersonId, input.CallTableName, input.CallTableId},
      edited(input.CallLogId), date(this, "Date", "تاریخ :", {.check = VREditType::Date, .required = true}),
      time(this, "Time", "ساعت :", {.required = true, .length = 8, .width = 10}),
      caller(this, "CallUser", "تماس گیرنده :", {.required = true, .length = 100})
{
    auto& comment = add<MemoField>("Comment", "شرح :", {.length = 500, .lines = 5});
    setFirstFocus(comment);
    setDialogSize(520);
    setContent(ui::Column{ui::Group({}, ui::Fields(2, {date, time, ui::Wide(caller), ui::Wide(comment)})),
                          ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
}

void TCallEditForm::opened()
{
    if (!calls.isComplete()) {
        close();
    } else if (edited == 0) {
        date.setValue(TodaySolarDate);
        time.setValue(currentTimeText());
        caller.setValue(CurrentUserFullName());
    } else if (const db::Row call = calls.read(edited)) {
        fields().load(call);
    } else {
        showError(NoSuchCallText);
        close();
    }
}

void TCallEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات ورودی اشکال دارد اشکالات با رنگ قرمز مشخص شده اند");

    if (operation([this] { calls.save(edited, fields().edit()); }))
        accept();
}
