#include "core/Http.h"
#include "core/Prompts.h"
#include "core/SettingIni.h"
#include "core/platform/Computer.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"

namespace {

/// Leads to the providers' own web sites.
class TSamanehForm : public Form {
public:
    TSamanehForm() : Form("ورود به سامانه پیامک")
    {
        setContent(ui::Column{
            ui::Text("سامانه انتخاب شده در مرورگر باز می شود.", ui::TextRole::Hint),
            ui::Group({}, ui::Row{site("aSMSHooshmand", "پیامک هوشمند", ini::SMSHooshmandPanel),
                                  site("aPayamakBartar", "پیامک برتر", ini::SMSMelliPanel)}),
            ui::Buttons{returnAction()},
        });
    }

private:
    Action& site(const QString& name, const QString& caption, const ini::Key& address)
    {
        return action({.name = name, .caption = caption, .icon = "internet-services"}, [&address] {
            if (!TLib::BrowseURL(http::addressOf(ini::read(address), {}, address.name).toString()))
                showError("مرورگر باز نشد.");
        });
    }
};

const Screen<TSamanehForm> registered("SamanehForm", Line::Sms, Opens::AsDialog);

} // namespace
