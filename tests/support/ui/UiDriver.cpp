#include "support/ui/UiDriver.h"

#include "ui/Application.h"
#include "ui/Keyboard.h"
#include "ui/PageArea.h"
#include "ui/Theme.h"

#include <QTest>
#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

[[noreturn]] void impossible(const QString& what)
{
    ADD_FAILURE() << what.toStdString();
    throw std::logic_error(what.toStdString());
}

Form* frontForm()
{
    QWidget* const window = ui::frontWindow();
    const PageArea* area = PageArea::current();
    if (area && area->window() == window && area->CurrentPageForm())
        return area->CurrentPageForm();
    return dynamic_cast<Form*>(window);
}

QWidget* keyTarget()
{
    QWidget* const window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : ui::frontWindow();
    return window->focusWidget() ? window->focusWidget() : window;
}

constexpr auto heldByTest = "heldByTest";

/// A wait panel in sight tells the user to wait for work that is waiting for him.
void expectNoWaitBehind(const QString& what)
{
    const auto isWait = [](const QWidget* widget) {
        return widget->objectName() == "PleasewaitForm" && widget->isVisible();
    };
    EXPECT_FALSE(std::ranges::any_of(QApplication::allWidgets(), isWait))
        << "A wait panel stands behind " << what.toStdString();
}

/// Passes every message on, once it has looked behind it.
class WaitWatch : public Prompts {
public:
    WaitWatch() : usual(install(this)) {}
    ~WaitWatch() override { install(usual); }
    Q_DISABLE_COPY_MOVE(WaitWatch)

    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override
    {
        expectNoWaitBehind(text);
        return usual->message(text, type, buttons);
    }

private:
    Prompts* usual;
};

/// Closes Qt's own modal windows, on which a test would wait for ever, and keeps the pages that a test holds.
class Doorman : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
            dialog && dialog->isModal()) {
            ADD_FAILURE() << "A window that no test can script was opened: " << dialog->metaObject()->className();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return event->type() == QEvent::DeferredDelete && watched->property(heldByTest).toBool();
    }
};

/// The offscreen platform remarks on every window that it cannot tell a window manager anything.
void silencePlatform()
{
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                usual(type, context, text);
        });
}

} // namespace

UiDriver::UiDriver()
{
    silencePlatform();
    ui::setUp();
    window = std::make_unique<PageArea>();
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setAutoFillBackground(true);
    window->resize(theme::pageRoom);
    window->show();
    qApp->installEventFilter(new Doorman(window.get()));
    install(this);
    waitWatch = std::make_unique<WaitWatch>();
}

UiDriver::~UiDriver()
{
    while (!dialogs.isEmpty()) {
        if (Form* dialog = dialogs.takeLast()) {
            dialog->dismiss();
            delete dialog;
        }
    }
    window.reset();
    install(nullptr);
    waitWatch.reset();
    for (const Script& script : scripts)
        ADD_FAILURE() << "A dialog that the test expected did not open: " << script.formName.toStdString();
    EXPECT_TRUE(paths.empty()) << "A file chooser that the test expected did not open";
}

Form& UiDriver::open(const QString& formName, const std::any& input)
{
    const ScreenEntry* entry = Catalogue::find(formName);
    if (!entry)
        impossible("The catalogue has no " + formName);
    return open(entry->make(input));
}

Form& UiDriver::open(std::unique_ptr<Form> form)
{
    const QPointer<Form> opened = form.get();
    form->setProperty(heldByTest, true);
    const ScreenEntry* entry = Catalogue::find(form->formName());
    if (entry && entry->opens == Opens::AsPage) {
        ui::showPage(std::move(form));
    } else {
        dialogs.append(form.release());
        ui::openDialog(*opened);
    }
    settle();
    if (!opened)
        impossible("The page was refused");
    return *opened;
}

Form& UiDriver::form() const
{
    if (!frontForm())
        impossible("No form is open");
    return *frontForm();
}

QString UiDriver::formName() const
{
    return frontForm() ? frontForm()->formName() : QString();
}

void UiDriver::type(const QString& field, const QString& text)
{
    if (!usableField(field).text().isEmpty()) {
        QMetaObject::invokeMethod(this->field(field).editor(), "selectAll");
        if (text.isEmpty())
            press("Delete");
    }
    type(text);
}

void UiDriver::type(const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(letter.toUpper().unicode()), letter, Qt::NoModifier);
    settle();
}

void UiDriver::press(const QString& keys)
{
    for (const QKeyCombination key : ui::parseKeys(keys)) {
        const QString text = key == QKeyCombination(Qt::Key_Space) ? " " : "";
        QTest::sendKeyEvent(QTest::Click, keyTarget(), key.key(), text, key.keyboardModifiers());
        settle();
    }
}

void UiDriver::choose(const QString& field, const Value& valueOrText)
{
    auto& list = dynamic_cast<ChoiceField&>(usableField(field));
    const auto& choices = list.choices();
    auto found = std::ranges::find(choices, valueOrText, &::Choice::value);
    if (found == choices.end())
        found = std::ranges::find(choices, valueOrText.text(), &::Choice::text);
    if (found == choices.end() && !valueOrText.isNull())
        impossible(field + " does not offer " + valueOrText.text());
    list.changeTo(found == choices.end() ? Value() : found->value);
    settle();
}

void UiDriver::tick(const QString& field, bool ticked)
{
    if (dynamic_cast<CheckField&>(usableField(field)).isChecked() != ticked)
        press("Space");
}

void UiDriver::focus(const QString& name)
{
    if (Field* field = form().fields().find(name))
        field->focus();
    else
        widget<QWidget>(name).setFocus(Qt::TabFocusReason);
    settle();
}

void UiDriver::turnTo(int tab, const QString& tabs)
{
    widget<QTabWidget>(tabs).setCurrentIndex(tab);
    settle();
}

void UiDriver::trigger(const QString& action)
{
    if (!canTrigger(action))
        impossible(action + " is disabled or hidden");
    form().findAction(action)->trigger();
    settle();
}

Field& UiDriver::field(const QString& name) const
{
    Field* const found = form().fields().find(name);
    if (!found)
        impossible(formName() + " has no field " + name);
    return *found;
}

Field& UiDriver::usableField(const QString& name)
{
    Field& found = field(name);
    if (!found.isVisible() || !found.isEnabled() || found.isReadOnly())
        impossible(name + " is hidden, disabled or read-only");
    focus(name);
    return found;
}

QStringList UiDriver::redFields() const
{
    QStringList names;
    for (const Field* field : form().fields()) {
        if (field->frame() == Field::Frame::Red)
            names.append(field->name());
    }
    return names;
}

QString UiDriver::focused() const
{
    const QWidget* widget = keyTarget();
    while (widget->objectName().isEmpty() && widget->parentWidget())
        widget = widget->parentWidget();
    return widget->objectName();
}

bool UiDriver::canTrigger(const QString& action) const
{
    const Action* found = form().findAction(action);
    if (!found)
        impossible(formName() + " has no action " + action);
    return found->isVisible() && found->isEnabled();
}

void UiDriver::onDialog(const QString& formName, std::function<void()> script)
{
    scripts.push_back({formName, std::move(script)});
}

void UiDriver::settle()
{
    // Each round may post the next: a focus change its check, the check a new layout.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        if (QWidget* front = ui::frontWindow(); front && QApplication::activeWindow() != front)
            front->activateWindow();
    }
    if (Form* form = frontForm())
        form->refreshActions();
}

void UiDriver::waitFor(Form& dialog)
{
    settle();
    expectNoWaitBehind(dialog.formName());
    if (const auto script = std::ranges::find(scripts, dialog.formName(), &Script::formName); script != scripts.end()) {
        const auto run = std::move(script->run);
        scripts.erase(script);
        run();
        EXPECT_FALSE(dialog.isOpen()) << "The script left " << dialog.formName().toStdString() << " open";
    } else if (otherDialogs) {
        otherDialogs();
    } else {
        ADD_FAILURE() << "Unexpected dialog: " << dialog.formName().toStdString();
    }
}

QString UiDriver::choosePath(Choice, const QString& title, const QString&, const QString&)
{
    expectNoWaitBehind(title);
    if (paths.empty()) {
        EXPECT_TRUE(otherDialogs) << "Unexpected file chooser: " << title.toStdString();
        return {};
    }
    const QString path = paths.front();
    paths.pop_front();
    return path;
}
