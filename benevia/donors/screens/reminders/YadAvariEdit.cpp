#include "donors/screens/reminders/YadAvariEdit.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Reminders.h"
#include "frame/records/Users.h"
#include "ui/Catalogue.h"

const Screen<TYadAvariEditForm> registered("YadAvariEditForm", Line::Donors, Opens::AsDialog,
                                           {.YadAvariRefId = 101, .YadAvariPersonId = 101});

TYadAvariEditForm::TYadAvariEditForm(const Input& input) : Form("ثبت یادآوری"), input(input)
{
    const Choices users({{Value(), "همه کاربران"}}, users::names());

    auto& date = add<DateField>("Date", "تاریخ :");
    auto& type = add<ComboField>("YadAvariTypeId", "نوع :", reminders::types(), {.required = true});
    auto& user = add<ComboField>("UserId", "کاربر :", users, {.required = true});
    auto& note = add<MemoField>("Cmnt", "توضیحات :", {.length = 500});
    date.setValue(TodaySolarDate);
    user.setValue(CurrentUserId);
    setMapsLetters(false);

    using namespace ui;
    setDialogSize(460);
    setContent(Column{Group({}, Fields(1, {date, type, user, note})),
                      Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
}

void TYadAvariEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات ورودی اشکال دارد اشکالات با رنگ قرمز مشخص شده اند");
    const db::Columns subject{{"AccTypeId", input.YadAvariAccTypeId},
                              {"RefId", input.YadAvariRefId},
                              {"PersonId", nullIfZero(input.YadAvariPersonId)}};
    if (reminders::add(subject + fields().columns()))
        accept();
}
