#include "frame/screens/MainMenu.h"

#include "core/Paths.h"
#include "core/VRVar.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

namespace {

const Screen<TMainMenuForm> registered("MainMenuForm", Line::Common, Opens::AsPage);

QLabel* centred(const QString& name, QLabel* label)
{
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* newLogo()
{
    const QIcon own(QPixmap(programPath("Files/Logo.png")));
    auto* logo = new QLabel;
    logo->setPixmap(own.isNull() ? theme::icon("help-donate", theme::accent).pixmap(128) : own.pixmap(420, 280));
    return logo;
}

} // namespace

TMainMenuForm::TMainMenuForm() : Form("صفحه اصلي")
{
    setContent(ui::Column{
        ui::Stretch(),
        centred("LogoImage", newLogo()),
        centred("CompanyLabel", ui::newLabel(OrganizationName, ui::TextRole::Title)),
        centred("VerLabel", ui::newLabel("نسخه " + ProgramVersion, ui::TextRole::Caption)),
        ui::Stretch(),
    });
}
