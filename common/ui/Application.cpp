#include "ui/Application.h"

#include "core/Text.h"
#include "core/VRVar.h"
#include "ui/Keyboard.h"
#include "ui/Logo.h"
#include "ui/Theme.h"

#include <QClipboard>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

/// The marks that keep Latin runs in order on the screen stay there: what is copied from a label, a read-only field or
/// a message reaches other programs as it reads, and a phone number pasted elsewhere is only its digits.
void copyWithoutIsolates()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, qApp, [clipboard] {
        const QString copied = clipboard->text();
        const QString plain = withoutIsolates(copied);
        if (plain != copied)
            clipboard->setText(plain);
    });
}

} // namespace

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
    copyWithoutIsolates();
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
