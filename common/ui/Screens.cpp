#include "ui/Screens.h"

#include "core/Failure.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "ui/Desktop.h"
#include "ui/Overlays.h"
#include "ui/PageArea.h"
#include "ui/Security.h"

#include <QApplication>
#include <QScreen>

namespace {

QList<QPointer<Form>> dialogs;

const ScreenEntry& entryOf(const QString& formName)
{
    const ScreenEntry* entry = Catalogue::find(formName);
    if (!entry)
        throw Failure("فرم " + formName + " در این برنامه وجود ندارد.");
    return *entry;
}

bool admit(Form& form)
{
    if (!ui::userStands())
        return false;
    if (!TLib::SecureFormShow(form, CurrentGroupUserId)) {
        warn("دسترسي به اين فرم بسته شده است");
        return false;
    }
    TLib::SecureForm(form, CurrentGroupUserId);
    return true;
}

void centre(Form& form)
{
    form.ensurePolished();
    const QRect room = form.screen()->availableGeometry();
    QRect place({}, form.sizeHint());
    place.moveCenter(room.center());
    place.moveTopLeft({std::max(place.left(), room.left()), std::max(place.top(), room.top())});
    form.setGeometry(place);
}

} // namespace

void ui::showPage(std::unique_ptr<Form> form)
{
    if (!PageArea::current())
        throw std::logic_error("This program has no page area.");
    if (admit(*form))
        PageArea::current()->setPage(std::move(form));
}

void ui::openDialog(Form& form)
{
    if (!admit(form))
        return;

    QWidget* const owner = frontWindow();
    form.setParent(owner, Qt::Dialog);
    form.setWindowModality(Qt::ApplicationModal);
    form.setAttribute(Qt::WA_QuitOnClose, false);
    centre(form);

    dialogs.removeAll(nullptr);
    dialogs.append(&form);
    form.onClosed([&form, dimmer = std::make_shared<TDimmerForm>(owner)] {
        dialogs.removeOne(&form);
        dimmer->Hide();
        if (form.parentWidget())
            form.parentWidget()->activateWindow();
    });
    form.open();
    // What it has just loaded may need more room.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (form.isOpen() && form.sizeHint().expandedTo(form.size()) != form.size())
        centre(form);
}

bool ui::runDialog(Form& form)
{
    const BusySign::Aside aside; // the work waits for the dialog
    guarded([&] {
        openDialog(form);
        if (form.isOpen())
            Desktop::current().waitFor(form);
    });
    form.dismiss();
    return form.isAccepted();
}

std::any ui::runDialog(const QString& formName, const std::any& input)
{
    const ScreenEntry& entry = entryOf(formName);
    const auto form = entry.make(input);
    runDialog(*form);
    return entry.resultOf(*form);
}

QWidget* ui::frontWindow()
{
    for (qsizetype i = dialogs.size(); i-- > 0;) {
        if (dialogs[i] && dialogs[i]->isVisible())
            return dialogs[i];
    }
    if (PageArea::current() && PageArea::current()->isVisible())
        return PageArea::current()->window();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<Form*>(window))
            return window;
    }
    return nullptr;
}

std::vector<Form*> ui::openScreens()
{
    std::vector<Form*> open;
    if (PageArea::current() && PageArea::current()->CurrentPageForm())
        open.push_back(PageArea::current()->CurrentPageForm());
    for (const QPointer<Form>& dialog : dialogs) {
        if (dialog && dialog->isOpen())
            open.push_back(dialog);
    }
    return open;
}

void ui::closeDialogs()
{
    const QList<QPointer<Form>> open = dialogs;
    for (qsizetype i = open.size(); i-- > 0;) {
        if (open[i])
            open[i]->dismiss();
    }
}

void TLib::Show(const QString& formName, const std::any& input)
{
    ui::showPage(entryOf(formName).make(input));
}

bool TLib::ShowDialog(const QString& formName, const std::any& input)
{
    return ui::runDialog(formName, input).has_value();
}

void TLib::Open(const QString& formName, const std::any& input)
{
    if (entryOf(formName).opens == Opens::AsPage)
        Show(formName, input);
    else
        ShowDialog(formName, input);
}
