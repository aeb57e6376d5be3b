// Installs the demonstration charity in the empty folder that BENEVIA_HOME names, for ./dev demo.

#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/admin/Startup.h"
#include "demo/Demo.h"

#include <QCoreApplication>
#include <QDebug>

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    beginRun();
    db::prepareInstallation();
    ini::write({{ini::OrganizationName, "موسسه خیریه مهر نمونه"}, {ini::OrganizationShortName, "Mehr"}});
    db::openDatabase();
    demo::fill();
    db::use(nullptr);
} catch (const std::exception& error) {
    qCritical() << error.what();
    return EXIT_FAILURE;
}
