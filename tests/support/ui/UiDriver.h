#pragma once

#include "core/Prompts.h"
#include "core/Text.h"
#include "ui/Desktop.h"
#include "ui/Screens.h"

#include <deque>

/// The person at the desk: works the form in front with real key events, and deals with the dialogs that come up.
/// A name that the form lacks, or something that a user could not do, fails the test.
class UiDriver : public Desktop {
public:
    UiDriver();
    ~UiDriver() override;

    /// Opens a screen the way the catalogue says, or as a dialog if it is not in there, and returns at once.
    /// The form stays readable after it has closed, for its `result`.
    template <TakesInput T>
    T& open(typename T::Input input = {})
    {
        return static_cast<T&>(open(std::make_unique<T>(std::move(input))));
    }
    template <class T>
    requires(!TakesInput<T>) T& open() { return static_cast<T&>(open(std::make_unique<T>())); }
    Form& open(const QString& formName, const std::any& input = {});
    Form& open(std::unique_ptr<Form> form);

    /// The innermost dialog, or else the page, or else the window. Throws when there is none.
    Form& form() const;
    /// Its name; empty when there is none.
    QString formName() const;

    /// Goes to the field, and types over what it holds. The focus stays there.
    void type(const QString& field, const QString& text);
    /// Types wherever the focus is.
    void type(const QString& text);
    /// "Enter", "Ctrl+S", or several one after the other: "Down; Down; Enter".
    void press(const QString& keys);
    /// Chooses in a list or among radio buttons, by value or by text.
    void choose(const QString& field, const Value& valueOrText);
    void tick(const QString& field, bool ticked = true);
    /// Goes to a field, or to any widget of that name.
    void focus(const QString& name);
    void turnTo(int tab, const QString& tabs = "Tabs");
    void trigger(const QString& action);

    Field& field(const QString& name) const;
    QString text(const QString& name) const { return field(name).text(); }
    /// The names of the fields that are framed red.
    QStringList redFields() const;
    /// The name of the field, the button or the widget that has the focus.
    QString focused() const;
    bool canTrigger(const QString& action) const;
    /// What the information label says.
    QString info() const { return withoutIsolates(form().info().text()); }
    template <class Widget>
    Widget& widget(const QString& name = {}) const
    {
        for (QWidget* candidate : form().findChildren<QWidget*>(name)) {
            if (auto* found = dynamic_cast<Widget*>(candidate); found && found->isVisible())
                return *found;
        }
        throw std::logic_error("No such widget is in view: " + name.toStdString());
    }

    /// Says what to do in the next dialog of that name; the script must close it. Scripts may nest.
    /// A dialog without a script fails the test and is closed.
    void onDialog(const QString& formName, std::function<void()> script);
    /// Takes the place of that failure.
    void onOtherDialogs(std::function<void()> script) { otherDialogs = std::move(script); }
    /// The answer of the next file or folder chooser; an empty one cancels.
    void onChoosePath(const QString& path) { paths.push_back(path); }

    /// Delivers the pending events. Every step above ends with it.
    static void settle();

private:
    struct Script {
        QString formName;
        std::function<void()> run;
    };

    void waitFor(Form& dialog) override;
    QString choosePath(Choice choice, const QString& title, const QString& filter, const QString& start) override;
    Field& usableField(const QString& name);

    std::unique_ptr<QWidget> window;
    /// Fails the test when a message, like a dialog, is shown over a wait panel.
    std::unique_ptr<Prompts> waitWatch;
    QList<QPointer<Form>> dialogs;
    std::deque<Script> scripts;
    std::function<void()> otherDialogs;
    std::deque<QString> paths;
};
