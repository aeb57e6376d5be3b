#include "sms/screens/SMSSecurity.h"

#include "frame/records/Users.h"
#include "sms/screens/LinePanel.h"
#include "ui/Catalogue.h"

static const Screen<TSMSSecurityForm> registered("SMSSecurityForm", Line::Sms, Opens::AsDialog);

TSMSSecurityForm::TSMSSecurityForm(const Input& input)
    : Form("دسترسی کاربران به خطوط"),
      user(this, "UserId", "کاربر :",
           Sql("SELECT UserId, FullName FROM (?) AS Named JOIN Users USING (UserId) ORDER BY ?, UserId", users::names(),
               alphabetical("Family")),
           {.required = true}),
      line(this, "SMSLine", "خط :", smsLineChoices(), {.required = true}),
      allowSend(this, "AllowSend", "مجوز :", {{true, "ارسال مستقیم پیامک"}, {false, "درخواست ارسال پیامک"}},
                {.required = true})
{
    if (!input.SmsSecurityEditNewMode)
        edited = {input.SmsSecurityEditUserId, input.SmsSecurityEditLine};
    setContent(ui::Column{
        ui::Group({}, ui::Fields(1, {user, line, allowSend})),
        ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
    setDialogSize(420);
}

void TSMSSecurityForm::opened()
{
    if (!edited)
        return;
    const db::Row stored = db::queryRow(
        Sql("SELECT * FROM SMSSecurity WHERE UserId = ? AND SMSLine = ?", edited->UserId, edited->SMSLine));
    fields().load(stored);
    edited->AllowSend = stored.flag("AllowSend");
}

void TSMSSecurityForm::save()
{
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");
    if (saveSmsPermission({user.id(), line.id(), allowSend.value().flag()}, edited, fields().names()))
        accept();
}
