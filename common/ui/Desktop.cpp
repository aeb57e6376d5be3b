#include "ui/Desktop.h"

#include "core/Prompts.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

Desktop* installed = nullptr;

/// The work waits for the answer.
QString choose(Desktop::Choice choice, const QString& title, const QString& filter, const QString& start)
{
    const BusySign::Aside aside;
    return Desktop::current().choosePath(choice, title, filter, start);
}

QString extensionOf(const QString& filter)
{
    static const QRegularExpression pattern(R"(\*\.(\w+))");
    return pattern.match(filter).captured(1);
}

} // namespace

Desktop& Desktop::current()
{
    static Desktop real;
    return installed ? *installed : real;
}

void Desktop::install(Desktop* desktop)
{
    installed = desktop;
}

void Desktop::waitFor(Form& dialog)
{
    QEventLoop loop;
    dialog.onClosed([waiting = QPointer(&loop)] {
        if (waiting)
            waiting->quit();
    });
    loop.exec(QEventLoop::DialogExec);
}

QString Desktop::choosePath(Choice choice, const QString& title, const QString& filter, const QString& start)
{
    const TDimmerForm dimmer(ui::frontWindow());
    QFileDialog dialog(ui::frontWindow(), title, start, filter);
    if (choice == Choice::FileToSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(extensionOf(filter));
        QObject::connect(&dialog, &QFileDialog::filterSelected,
                         [&](const QString& chosen) { dialog.setDefaultSuffix(extensionOf(chosen)); });
    } else {
        dialog.setFileMode(choice == Choice::Folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ShowDirsOnly, choice == Choice::Folder);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString ui::chooseFileToOpen(const QString& title, const QString& filter, const QString& start)
{
    return choose(Desktop::Choice::FileToOpen, title, filter, start);
}

QString ui::chooseFileToSave(const QString& title, const QString& filter, const QString& start)
{
    return choose(Desktop::Choice::FileToSave, title, filter, start);
}

QString ui::chooseFolder(const QString& title, const QString& start)
{
    return choose(Desktop::Choice::Folder, title, {}, start);
}
