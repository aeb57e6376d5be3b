#include "sms/records/SmsSettings.h"
#include "sms/screens/SmsMessage.h"
#include "ui/Screens.h"
#include "ui/patterns/SettingRows.h"

namespace {

/// Each field is named after its key in `SMSSetting`.
class TSMSSettingForm : public Form {
public:
    TSMSSettingForm() : Form("تنظیمات اولیه")
    {
        greeting.addButton(action({"aBirthdayText", "اصلاح "}, [this] { editGreeting(); }));
        setContent(ui::Column{
            ui::Group({}, ui::Fields(1, {signature, greeting, portal})),
            ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
        });
        setDialogSize(600);
    }

private:
    void opened() override
    {
        smssettings::complete({signature.name(), greeting.name(), portal.name()});
        stored.load();
    }

    void editGreeting()
    {
        if (const auto edited =
                TLib::ShowDialog<TSMSMessageForm>({AnyDonor.PartName, AnyDonor.ObjectName, greeting.text(), true}))
            greeting.setValue(edited->SmsMessageText);
    }

    void save()
    {
        if (operation([this] { stored.save(); }))
            accept();
    }

    TextField signature{this, "SMSEmza", "متن امضای پیامک : "};
    MemoField greeting{this, "BirthdayText", "متن تبریک تولد :", {.lines = 5}};
    // The mark keeps a caption that starts with a Latin word right to left.
    TextField portal{this, "HamyarUrl",
                     "\u200f"
                     "url سامانه همیار :"};
    SettingRows stored{smssettings::table(), fields()};
};

const Screen<TSMSSettingForm> registered("SMSSettingForm", Line::Sms, Opens::AsDialog);

} // namespace
