#include "core/Prompts.h"
#include "sms/records/Projehsms.h"
#include "sms/screens/LinePanel.h"
#include "sms/screens/SmsTextBox.h"
#include "ui/Catalogue.h"

namespace {

/// Sends one message to a typed number.
class TsmsTestForm : public Form {
public:
    TsmsTestForm() : Form("تست ارسال پیامک")
    {
        mobile.addRule([this] { return bool(Tprojehsms::checkmobile(mobile.text())); }, MobileDigitsText);
        panel.onChange([this] { applyPermission(); });
        setContent(ui::Column{ui::Grow(ui::Group({}, ui::Column{mobile, message.item()})), panel.item(),
                              ui::Buttons{sendAction, returnAction()}});
        setDialogSize(520, 420);
    }

private:
    void opened() override
    {
        if (db::count("SMSLine") == 0) {
            showError("هنوز هیچ خطی تعریف نشده است");
            return dismiss();
        }
        panel.offer(smsLineChoices());
        applyPermission();
    }

    void applyPermission() { sendAction.setEnabled(Tprojehsms::checkDirectSendSecurity(panel.line())); }

    void send()
    {
        if (!fields().check())
            return showError("اطلاعات ورودی اشکال دارد");
        const std::optional<Id> SMSId = Tprojehsms::requestTest(mobile.text(), message.text(), panel.line());
        if (!SMSId)
            return;
        const bool sent = Tprojehsms::DirectSend(*SMSId) == SmsResult::Sent;
        warn(sent ? "ارسال شد\n" + QString::number(*SMSId) : "درخواست ارسال ثبت شد");
    }

    DigitsField mobile{this, "Mobile", "ش موبایل :", {.required = true, .length = 11}};
    SmsTextBox message{this, {.required = true}};
    LinePanel panel{this, "refresh", {.required = true}};
    Action& sendAction = action({"aSend", "ارسال", "Ctrl+Enter", "mail-send", Tone::Main}, [this] { send(); });
};

const Screen<TsmsTestForm> registered("smsTestForm", Line::Sms, Opens::AsDialog);

} // namespace
