#include "ui/Application.h"

#include "core/VRVar.h"
#include "ui/Keyboard.h"
#include "ui/Logo.h"
#include "ui/Theme.h"

#include <QLibraryInfo>
#include <QTranslator>

void ui::setUp()
{
    static bool done = false;
    if (std::exchange(done, true))
        return;

    auto* persian = new QTranslator(qApp);
    if (persian->load("qtbase_fa", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(persian);
    // Numbers are written with 0 to 9 and a comma, whatever the desktop's own language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    theme::apply();
    installKeyboard();
}

Application::Application(int& argc, char** argv, const QString& programName) : QApplication(argc, argv)
{
    setApplicationName(programName);
    ui::setUp();
    setWindowIcon(theme::logo());
    Prompts::install(&prompts);
    beginRun();
}

Application::~Application()
{
    Prompts::install(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        ui::guarded([] { throw; });
        return true;
    }
}
