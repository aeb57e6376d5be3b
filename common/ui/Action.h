#pragma once

#include "ui/Handler.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class Form;
class QAbstractButton;
class QAction;
class QWidget;

enum class Tone {
    Usual, ///< Chosen from the name: a save or a filter is Main, a delete is Danger, the rest are Plain.
    Plain,
    Main,
    Danger,
};

struct ActionSpec {
    QString name; ///< As stored in the permission tables.
    QString caption;
    QString keys = {}; ///< "Ctrl+S", or several: "Ctrl+Enter; Ctrl+S". "Enter" means both Enter keys.
    QString icon = {}; ///< A Breeze name. The usual commands (new, edit, print...) get theirs from `name`.
    Tone tone = Tone::Usual;
    QString hint = {};
    bool secured = true; ///< False keeps it out of the permission editor.
    QString group = {};  ///< The node under which the permission editor lists it, for a form with very many.
};

/// The only way to a command: its buttons, menu entries and keys all end in trigger().
/// Make one with Form::action().
class Action : public QObject {
public:
    enum class Look {
        Push, ///< In a row of buttons.
        Tool, ///< In a toolbar.
        Side, ///< Beside a field: the icon, or the caption when there is no icon.
    };

    Action(Form* form, ActionSpec spec, ui::Handler handler);

    QString name() const { return spec.name; }
    QString caption() const { return spec.caption; }
    Tone tone() const { return spec.tone; }
    QString group() const { return spec.group; }
    bool isSecured() const { return spec.secured; }

    /// Runs the handler, guarded, unless the action is disabled, hidden, denied or already running, or the user and his
    /// group as they stand now do not admit it (ui::admits).
    bool trigger();

    /// Whether both the screen and the group's permission allow it.
    bool isEnabled() const;
    bool isVisible() const { return visible; }
    Action& setEnabled(bool enabled);
    Action& setVisible(bool visible);
    Action& setCaption(const QString& caption);
    /// Keeps the action enabled while the condition holds. It is asked often, so it must not read the database.
    Action& enabledWhen(ui::Condition condition);
    /// The group's veto, which no setEnabled() lifts.
    void setPermitted(bool permitted);

    /// Lets the keys work only while the focus is inside that widget. Without a scope they work throughout the form,
    /// except while all the action's buttons are out of sight, on another tab for instance.
    Action& setScope(QWidget* widget);
    QWidget* scope() const { return scope_; }
    const QList<QKeyCombination>& keys() const { return keys_; }
    bool isInSight() const;

    QAbstractButton* newButton(Look look);
    /// The action as an entry for a QMenu.
    QAction* menuEntry() const { return entry; }
    /// Tells the action of a widget that leads to it, such as the drop-down button whose menu holds it.
    void shownBy(QWidget* widget) { places.append(widget); }
    /// Brings the buttons and the menu entry up to date with the condition of enabledWhen().
    void refresh();

private:
    ActionSpec spec;
    ui::Handler handler;
    ui::Condition condition;
    QList<QKeyCombination> keys_;
    QAction* entry;
    QPointer<QWidget> scope_;
    QList<QPointer<QWidget>> places;
    QList<QPointer<QAbstractButton>> buttons;
    bool enabled = true;
    bool visible = true;
    bool permitted = true;
    bool running = false;
};
