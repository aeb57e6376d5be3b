#include "sms/screens/SmsShow.h"

#include "ui/Catalogue.h"

static const Screen<TsmsShowForm> registered("smsShowForm", Line::Common, Opens::AsDialog,
                                             {"نیکوکار گرامی، کمک شما دریافت شد. قبول باشد."});

TsmsShowForm::TsmsShowForm(const Input& input) : Form("نمایش متن پیامک")
{
    setContent(ui::Column{message.item(), ui::Buttons{returnAction()}});
    setDialogSize(520, 300);
    message.setText(input.SmsShowText);
}
