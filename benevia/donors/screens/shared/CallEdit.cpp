#include "donors/screens/shared/CallEdit.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TCallEditForm> registered("CallEditForm", Line::Donors, Opens::AsDialog, {101, "Person", 101});

constexpr auto noSuchCall = "این تماس دیگر وجود ندارد.";

} // namespace

TCallEditForm::TCallEditForm(const Input& input)
    : Form("ثبت و ویرایش تماس"), input(input),
      date(this, "Date", "تاریخ :", {.check = VREditType::Date, .required = true}),
      time(this, "Time", "ساعت :", {.required = true, .length = 8, .width = 10}),
      caller(this, "CallUser", "تماس گیرنده :", {.required = true, .length = 100})
{
    auto& comment = add<MemoField>("Comment", "شرح :", {.length = 500, .lines = 5});
    setFirstFocus(comment);
    setDialogSize(520);
    setContent(ui::Column{ui::Group({}, ui::Fields(2, {date, time, ui::Wide(caller), ui::Wide(comment)})),
                          ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
}

Sql TCallEditForm::thisCall() const
{
    return Sql("LogCallId = ? AND TableId = ?", input.CallLogId, input.CallTableId);
}

void TCallEditForm::opened()
{
    if (input.CallPersonId == 0 || input.CallTableName.isEmpty() || input.CallTableId == 0) {
        close();
    } else if (input.CallLogId == 0) {
        date.setValue(TodaySolarDate);
        time.setValue(currentTimeText());
        caller.setValue(QString(CurrentUserFirstName + ' ' + CurrentUserFamily));
    } else if (const db::Row call = db::queryRow(Sql("SELECT * FROM LogCall WHERE ?", thisCall()))) {
        fields().load(call);
    } else {
        showError(noSuchCall);
        close();
    }
}

void TCallEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات ورودی اشکال دارد اشکالات با رنگ قرمز مشخص شده اند");

    const Outcome saved = operation([this] {
        if (input.CallLogId == 0) {
            db::insertNumbered("LogCall", "LogCallId",
                               fields().columns() + db::Columns{{"BranchId", CurrentBranchId},
                                                                {"PersonId", input.CallPersonId},
                                                                {"TableName", input.CallTableName},
                                                                {"TableId", input.CallTableId},
                                                                {"UserId", CurrentUserId}});
        } else if (db::update("LogCall", fields().columns(), thisCall()) == 0) {
            throw Refusal(noSuchCall);
        }
    });
    if (saved)
        accept();
}
