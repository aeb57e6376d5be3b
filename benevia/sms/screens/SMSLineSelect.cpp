#include "sms/screens/SMSLineSelect.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "ui/Catalogue.h"

static const Screen<TSMSLineSelectForm> registered("SMSLineSelectForm", Line::Common, Opens::AsDialog);

TSMSLineSelectForm::TSMSLineSelectForm() : Form("انتخاب خط ارسال پیامک")
{
    Action& choose = action({"aSelect", "انتخاب", {}, "dialog-ok", Tone::Main}, [this] {
        result = {panel.line()};
        close();
    });
    choose.enabledWhen([this] { return panel.line() != 0; });
    panel.onEnter([&choose] { choose.trigger(); });
    setContent(ui::Column{panel.item(), ui::Buttons{choose, returnAction()}});
    setDialogSize(460);
}

void TSMSLineSelectForm::opened()
{
    const Sql maySend("UserId = ? AND AllowSend = 1", CurrentUserId);
    if (!db::exists("SMSSecurity", maySend)) {
        warn("شما برای ارسال پیامک دسترسی ندارید");
        return dismiss();
    }
    panel.offer(Sql("SELECT SMSLine FROM SMSLine JOIN SMSSecurity USING (SMSLine) "
                    "WHERE SMSActive = 1 AND ? ORDER BY SMSLine",
                    maySend));
}
