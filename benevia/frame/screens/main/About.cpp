#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "core/Version.h"
#include "frame/screens/Emblem.h"
#include "frame/screens/MainMenu.h"
#include "ui/Screens.h"

namespace {

constexpr auto changeHistory = "نسخه 1.0\n"
                               "• پرونده دهشمندان و داوطلبان، یادآوری ها و تماس ها\n"
                               "• اشتراک ها، قلک ها، خدمات ذبح، سفارش تاج گل و قبوض موردی\n"
                               "• حساب و ارزیابی ماموران، گزارش مالی و سند حسابداری\n"
                               "• پیامک های دستی و خودکار\n"
                               "• کاربران و دسترسی ها، پشتیبان گیری و بروزرسانی";

class TAboutSoftwareForm : public Form {
public:
    TAboutSoftwareForm() : Form("درباره نرم افزار")
    {
        setDialogSize(480);
        setContent(ui::Column{
            ui::Group("", ui::Column{emblem(programTitle),
                                     centredLabel("CompanyLabel", OrganizationName, ui::TextRole::Heading),
                                     centredLabel("VerLabel", "نسخه " + ProgramVersion, ui::TextRole::Caption)}),
            ui::Buttons{returnAction()},
        });
    }
};

/// The maker.
class TAboutForm : public Form {
public:
    TAboutForm() : Form("درباره ولمورا")
    {
        ui::Items details{emblem("ولمورا", "help-about"),
                          centredLabel("MakerLabel", QString("سازنده و پشتیبان ") + programTitle, ui::TextRole::Plain)};
        for (const ini::Key& key : {ini::WebSiteAddress, ini::PortalAddress}) {
            if (const QString address = ini::read(key); !address.isEmpty())
                details.push_back(centredLabel(key.name, address, ui::TextRole::Caption));
        }
        // The home page must not take the place of the login page.
        auto& home = action({.name = "aHome", .caption = "صفحه اصلي", .icon = "go-home"}, [this] {
            TLib::Show<TMainMenuForm>();
            close();
        });
        home.setEnabled(CurrentUserId != 0);

        setDialogSize(480);
        setContent(ui::Column{ui::Group("", ui::Column(details)), ui::Buttons{home, returnAction()}});
    }
};

class THistoryForm : public Form {
public:
    THistoryForm() : Form("تاریخچه تغییرات")
    {
        auto& version = add<ValueLabel>("Version", "نسخه نرم افزار :");
        auto& released = add<ValueLabel>("ReleaseDate", "تاریخ عرضه :");
        auto& history = add<MemoField>("History", "", {.lines = MemoField::growing, .readOnly = true});
        version.setValue(ProgramVersion);
        released.setValue(TLib::getDateBuild());
        history.setValue(changeHistory);

        setDialogSize(560, 380);
        setContent(ui::Column{ui::Group("", ui::Fields(2, {version, released})), history, ui::Buttons{returnAction()}});
    }
};

const Screen<TAboutSoftwareForm> aboutSoftware("AboutSoftwareForm", Line::Common, Opens::AsDialog);
const Screen<TAboutForm> aboutMaker("AboutForm", Line::Common, Opens::AsDialog);
const Screen<THistoryForm> history("HistoryForm", Line::Common, Opens::AsDialog);

} // namespace
