#pragma once

#include "db/Value.h"
#include "ui/Handler.h"
#include "ui/fields/Editors.h"

#include <QKeySequence>
#include <QObject>

#include <list>

class Action;
class Form;
class QLabel;
class QTimer;
class QWidget;

namespace db {
class Row;
}

/// A heading as a column or a list has it, as the caption of a field: with the colon that every caption ends in.
QString fieldCaption(const QString& heading);

/// Name only what matters, in this order.
struct FieldOptions {
    QString column = {}; ///< When it is not the field's name.
    VREditType check = VREditType::AllText;
    bool required = false;
    int length = 0;        ///< The most characters that can be typed.
    int width = 0;         ///< In digits. Without it a text or a list stretches, and the rest have their usual width.
    int lines = 0;         ///< Of a memo.
    bool readOnly = false; ///< Passed over by Enter and Tab, and left out of FieldSet::columns().
    bool stored = true;    ///< False leaves it out of FieldSet::load() and FieldSet::columns().
    QString hint = {};
};

/// A label and an editor, declared once with a name, a caption and a check. From that it loads, checks, frames
/// itself and gives its value.
class Field : public QObject {
public:
    enum class Frame { Plain, Green, Red };

    QString name() const { return objectName(); }
    QString column() const { return options.column.isEmpty() ? name() : options.column; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    virtual Value value() const = 0;
    /// What the user sees.
    virtual QString text() const = 0;
    virtual bool isEmpty() const { return text().trimmed().isEmpty(); }
    /// Shows a value without running onChange().
    void setValue(const Value& value);
    /// Shows a value as if the user had entered it: onChange() runs.
    void changeTo(const Value& value);
    void clear() { setValue({}); }

    /// Shows the field's column of the row, and takes the frame away. The missing row empties the field.
    void load(const db::Row& row);
    /// Whether the value differs from the one loaded.
    bool isModified() const { return loaded ? value() != shownAtLoad : !isEmpty(); }
    /// What belongs in the column: the value, or while it is not modified the very one loaded, so that a NULL or a
    /// key which the list no longer offers survives a save.
    Value storedValue() const { return loaded && !isModified() ? *loaded : value(); }
    bool isStored() const { return options.stored; }
    /// The column's value as loaded; none before a row is loaded.
    const std::optional<Value>& loadedValue() const { return loaded; }

    /// Frames the field green or red, and answers whether it is green. Leaving the field does the same.
    /// A field that is hidden or disabled always passes.
    bool check();
    Frame frame() const { return frame_; }
    void setFrame(Frame frame);
    Field& requiredWhen(ui::Condition condition);
    /// A further condition for green. It is asked only of a field that is not empty. `why`, if any, is the hint that
    /// says what the rule wants when it refuses.
    Field& addRule(ui::Condition rule, const QString& why = {});

    // The handlers run guarded, only while the form is open, and never inside themselves.

    /// After each change by the user, and after changeTo().
    Field& onChange(ui::Handler handler);
    /// After the focus has moved on and the field has been checked. It may open a dialog or call focus().
    Field& onLeave(ui::Handler handler);
    /// Takes the place of moving on; call Form::focusNext() if that is wanted too.
    Field& onEnter(ui::Handler handler) { return onKey("Enter", std::move(handler)); }
    /// `keys` as in ActionSpec. For keys that only move or fill in; a command is an Action.
    Field& onKey(const QString& keys, ui::Handler handler);
    /// Puts a small button beside the editor. The action's keys then work only in this field.
    Field& addButton(Action& action);

    /// Says in a few words, just under the editor and for a few seconds, why it did not take what was typed. An
    /// empty text takes the hint away.
    void hint(const QString& text);
    /// The hint in sight; empty when there is none.
    QString hintShown() const;

    /// Takes the focus, and selects the text.
    void focus();
    bool isEnabled() const;
    bool isVisible() const;
    bool isReadOnly() const { return options.readOnly; }
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setReadOnly(bool readOnly);

    /// Null for a field without a caption.
    QLabel* label() const { return label_; }
    QWidget* editor() const { return editor_; }
    /// The editor with its buttons.
    QWidget* box() const { return box_; }

    bool holds(const QWidget* widget) const;
    /// Runs the handlers of onKey(); false when there is none for that key.
    bool handleKey(QKeyCombination keys);

protected:
    enum class Captioned { ByLabel, ByEditor };
    /// `usualWidth` is in digits; 0 stretches.
    Field(Form* form, const QString& name, const QString& caption, const FieldOptions& options, QWidget* editor,
          int usualWidth, Captioned captioned = Captioned::ByLabel);

    virtual void display(const Value& value) = 0;
    /// Whether what the field holds is of its kind. Not asked of an empty field.
    virtual bool isWellFormed() const { return true; }
    /// Why a red field is red, when a hint would help; shown by check(). A Latin text names what it does not take, and
    /// a rule that refuses says what its addRule() gave.
    virtual QString complaint() const;
    virtual void lock(bool readOnly);
    /// For the editor to call after each change by the user.
    void edited();
    void addBeside(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Form* const form;
    FieldOptions options;

private:
    struct KeyHandler {
        QList<QKeyCombination> keys;
        ui::Hook hook;
    };

    bool passes() const;

    QString caption_;
    QLabel* label_ = nullptr;
    QLabel* hint_ = nullptr;
    QTimer* hintExpiry = nullptr;
    QWidget* editor_;
    QWidget* box_;
    Frame frame_ = Frame::Plain;
    std::optional<Value> loaded;
    Value shownAtLoad;
    int loads = 0;        ///< How often load() ran, so that leaving a field that it started afresh checks nothing.
    int loadsAtFocus = 0; ///< As it stood when the field last took the focus.
    ui::Condition requirement;
    struct Rule {
        ui::Condition holds;
        QString why;
    };

    std::vector<Rule> rules;
    ui::Hook changed;
    ui::Hook left;
    std::list<KeyHandler> keyHandlers;
};
