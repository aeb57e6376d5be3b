#include "frame/screens/MainMenu.h"

#include "core/Paths.h"
#include "core/VRVar.h"
#include "frame/screens/Emblem.h"
#include "ui/Catalogue.h"
#include "ui/Logo.h"

namespace {

const Screen<TMainMenuForm> registered("MainMenuForm", Line::Common, Opens::AsPage);

QLabel* newLogo()
{
    const QIcon own(QPixmap(programPath("Files/Logo.png")));
    QLabel* logo = centredLabel("LogoImage", {}, ui::TextRole::Plain);
    logo->setPixmap(own.isNull() ? theme::logo().pixmap(160) : own.pixmap(420, 280));
    return logo;
}

} // namespace

TMainMenuForm::TMainMenuForm() : Form("صفحه اصلي")
{
    ui::Items lines{newLogo(), centredLabel("ProgramLabel", programTitle, ui::TextRole::Heading),
                    centredLabel("VerLabel", "نسخه " + ProgramVersion, ui::TextRole::Caption)};
    if (!OrganizationName.isEmpty())
        lines.insert(lines.begin() + 1, centredLabel("CompanyLabel", OrganizationName, ui::TextRole::Title));
    setContent(centredCard(560, lines), false);
}
