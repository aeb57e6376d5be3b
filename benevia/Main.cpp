#include "db/Connection.h"
#include "frame/screens/main/MainWindow.h"
#include "frame/screens/main/Splash.h"
#include "sms/records/Projehsms.h"
#include "ui/Application.h"
#include "ui/Screens.h"

#include <QScopeGuard>

int main(int argc, char** argv)
{
    Application application(argc, argv, "Benevia");
    const QScopeGuard disconnect([] { db::use(nullptr); });
    if (!TLib::ShowDialog<TSplashForm>())
        return EXIT_FAILURE;

    TMainForm window({.sendUnsent = Tprojehsms::sendUnsent});
    window.resize(window.sizeHint());
    window.setWindowState(Qt::WindowMaximized);
    window.open();
    return window.isOpen() ? Application::exec() : EXIT_SUCCESS;
}
