#include "frame/screens/MainMenu.h"

#include "core/Paths.h"
#include "core/VRVar.h"
#include "frame/screens/Emblem.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

namespace {

const Screen<TMainMenuForm> registered("MainMenuForm", Line::Common, Opens::AsPage);

QLabel* newLogo()
{
    const QIcon own(QPixmap(programPath("Files/Logo.png")));
    QLabel* logo = centredLabel("LogoImage", {}, ui::TextRole::Plain);
    logo->setPixmap(own.isNull() ? theme::icon("love", theme::accent).pixmap(128) : own.pixmap(420, 280));
    return logo;
}

} // namespace

TMainMenuForm::TMainMenuForm() : Form("صفحه اصلي")
{
    setContent(ui::Column{
        ui::Stretch(),
        newLogo(),
        centredLabel("CompanyLabel", OrganizationName, ui::TextRole::Title),
        centredLabel("VerLabel", "نسخه " + ProgramVersion, ui::TextRole::Caption),
        ui::Stretch(),
    });
}
