#pragma once

#include "ui/Action.h"
#include "ui/Fields.h"
#include "ui/InfoLabel.h"
#include "ui/Layout.h"

#include <QPointer>
#include <QWidget>

/// A screen, which can be shown as the main window's page or as a dialog.
///
/// The constructor only declares: fields, actions, layout. It may read lookup lists, but it writes nothing and shows
/// nothing, because the permission editor makes every form just to learn its actions. The work starts in opened().
class Form : public QWidget {
public:
    explicit Form(const QString& caption);
    ~Form() override;

    /// The form that a widget lies in, or null.
    static Form* of(QWidget* widget);

    /// The name under which the class stands in the catalogue and in the permission tables.
    QString formName() const;
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    /// Lays the form out. Called once.
    void setContent(const ui::Item& content, bool withMargin = true);
    /// The size of the dialog when its content's own is too modest. It never exceeds the display.
    void setDialogSize(int width, int height = 0) { dialogSize = {width, height}; }
    QSize sizeHint() const override;

    /// Declares a command; the form owns it.
    Action& action(ActionSpec spec, ui::Handler handler);
    /// Declares the usual way back, on Esc: goBack().
    Action& returnAction(const QString& name = "aReturn", const QString& caption = "بازگشت");
    /// In the order of their declaration.
    std::vector<Action*> allActions() const;
    /// Null when there is none of that name.
    Action* findAction(const QString& name) const;
    /// Vetoes the named actions, also those declared later, and permits the others.
    void denyActions(const QStringList& names);
    void refreshActions();

    /// Declares a field that is not a member: `add<TextField>("Name", "نام :")`. The form owns it.
    template <class Kind>
    Kind& add(const QString& name, const QString& caption, const FieldOptions& options = {})
    {
        return *new Kind(this, name, caption, options);
    }
    template <class Kind>
    Kind& add(const QString& name, const QString& caption, const Choices& choices, const FieldOptions& options = {})
    {
        return *new Kind(this, name, caption, choices, options);
    }
    /// Every field, in the order of declaration.
    FieldSet fields() const;

    /// The form's information label. Unless the layout names it, it finds a place at the foot when first used.
    InfoLabel& info();
    /// The hidden parent of widgets that are not laid out yet.
    QWidget* shelf() const { return shelf_; }
    /// Keeps a widget that has no parent until it is laid out, and deletes it with the form if it never is.
    void park(QWidget* widget) { parked_.append(widget); }

    /// Shows the form and starts its work. TLib::Show and TLib::ShowDialog call it; so does a program for its window.
    void open();
    bool isOpen() const { return state == State::Opening || state == State::Open; }
    /// Whether opened() has yet to return.
    bool isOpening() const { return state == State::Opening; }
    bool isDialog() const { return isWindow() && isModal(); }
    /// Closes the dialog, and makes TLib::ShowDialog answer true. A plain close() cancels.
    void accept();
    bool isAccepted() const { return accepted; }
    /// Closes a dialog; puts the home page, or the page named by setReturnPage(), in the place of a page.
    void goBack();
    void setReturnPage(const QString& formName) { returnPage = formName; }
    /// Closes without asking mayClose().
    void dismiss();

    /// For the parts of a form: runs when it opens, before opened().
    void onOpened(ui::Handler handler) { opening.add(std::move(handler)); }
    /// Runs once the form has closed, whichever way.
    void onClosed(ui::Handler handler) { closing.add(std::move(handler)); }

    /// Where the focus starts, when not on the first editor or list of the layout.
    void setFirstFocus(QWidget* widget) { firstFocus = widget; }
    void setFirstFocus(Field& field) { firstFocus = field.editor(); }
    void focusNext() { focusNextChild(); }
    void focusPrevious() { focusPreviousChild(); }

    /// Whether yeh and kaf are mapped as they are typed, while `KafoYe` is on.
    bool mapsLetters() const { return mapsLetters_; }
    void setMapsLetters(bool maps) { mapsLetters_ = maps; }

protected:
    /// Loads what the form shows. It may ask, open other dialogs or close().
    virtual void opened() {}
    /// Asked by close(), accept(), Esc and the window's own button.
    virtual bool mayClose() { return true; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class State { New, Opening, Open, Closed };

    void placeFocus();
    void placeInfoLabel();

    QWidget* shelf_;
    QList<QPointer<QWidget>> parked_;
    InfoLabel* info_;
    QWidget* firstFocus = nullptr;
    QSize dialogSize;
    QString returnPage = "MainMenuForm";
    QStringList denied;
    ui::Hook opening;
    ui::Hook closing;
    State state = State::New;
    bool accepted = false;
    bool mapsLetters_ = true;
};
