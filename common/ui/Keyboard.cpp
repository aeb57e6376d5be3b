#include "ui/Keyboard.h"

#include "core/Text.h"
#include "ui/Form.h"

#include <QtWidgets>

namespace ui {
namespace {

/// The Latin key under each letter of the standard Persian keyboard: Alt+D must work in either layout.
Qt::Key latinKey(Qt::Key key)
{
    static const QString persian = "ضصثقفغعهخحجچشسیيبلاتنمظطزرذدپ";
    static const QString latin = "QWERTYUIOP[]ASDDFGHJKLZXCVBNM";
    const qsizetype place = key <= 0xffff ? persian.indexOf(QChar(char16_t(key))) : -1;
    return place < 0 ? key : Qt::Key(latin[place].unicode());
}

QKeyCombination normalised(QKeyCombination keys)
{
    const auto modifiers = keys.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const Qt::Key key = keys.key() == Qt::Key_Enter ? Qt::Key_Return : keys.key();
    return QKeyCombination(modifiers, modifiers & (Qt::ControlModifier | Qt::AltModifier) ? latinKey(key) : key);
}

bool isEditor(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

/// Whether an editor needs the key for itself, so that a form-wide action may not take it.
bool isEditingKey(QKeyCombination keys)
{
    const Qt::Key key = keys.key();
    const bool command = (key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Escape || key == Qt::Key_Insert;
    return !command && !(keys.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool triggerAction(Form& form, QWidget* focus, QKeyCombination keys)
{
    auto candidates = form.allActions();
    std::erase_if(candidates, [&](Action* action) { return !action->isVisible() || !action->keys().contains(keys); });

    // The narrowest scope around the focus wins; an action without a scope comes last.
    std::vector<Action*> ranked;
    for (QWidget* scope = focus; scope; scope = scope->parentWidget())
        std::ranges::copy_if(candidates, back_inserter(ranked), [&](Action* one) { return one->scope() == scope; });
    if (!isEditor(focus) || !isEditingKey(keys))
        std::ranges::copy_if(candidates, back_inserter(ranked),
                             [](Action* one) { return !one->scope() && one->isInSight(); });

    const auto chosen = std::ranges::find_if(ranked, &Action::isEnabled);
    if (chosen != ranked.end())
        (*chosen)->trigger();
    // Esc on a disabled way back must not close the dialog behind the action's back.
    return chosen != ranked.end() || (!ranked.empty() && keys == QKeyCombination(Qt::Key_Escape));
}

bool pressEnter(Form& form, QWidget* focus)
{
    const auto* memo = qobject_cast<QPlainTextEdit*>(focus);
    if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))
        static_cast<QAbstractButton*>(focus)->click();
    else if (memo ? memo->isReadOnly() : isEditor(focus) || qobject_cast<QAbstractButton*>(focus))
        form.focusNext();
    else
        return false;
    return true;
}

bool mapLetters(QWidget* focus, const QKeyEvent& event)
{
    const auto* edit = qobject_cast<QLineEdit*>(focus);
    const QString mapped = typedLetters(event.text());
    if (mapped == event.text() || (edit && edit->echoMode() != QLineEdit::Normal))
        return false;
    QKeyEvent replacement(QEvent::KeyPress, event.key(), event.modifiers(), mapped, event.isAutoRepeat());
    QCoreApplication::sendEvent(focus, &replacement);
    return true;
}

bool dispatch(QWidget* focus, const QKeyEvent& event)
{
    Form* const form = Form::of(focus);
    if (!form)
        return false;
    const QKeyCombination keys = normalised(event.keyCombination());

    for (Field* field : form->fields()) {
        if (field->holds(focus) && field->handleKey(keys))
            return true;
    }
    // A page lies inside the main window, which is a form too.
    for (Form* outer = form; outer; outer = outer->isWindow() ? nullptr : Form::of(outer->parentWidget())) {
        if (triggerAction(*outer, focus, keys))
            return true;
    }
    if (keys == QKeyCombination(Qt::Key_Return))
        return pressEnter(*form, focus);
    if (keys == QKeyCombination(Qt::Key_Escape) && form->isDialog()) {
        form->close();
        return true;
    }
    // An Alt key that no action took is a shortcut of another screen, and Qt would type its Latin letter.
    if (keys.keyboardModifiers() & Qt::AltModifier && isEditor(focus) && !event.text().isEmpty() &&
        event.text().front().isPrint())
        return true;
    return form->mapsLetters() && mapLetters(focus, event);
}

class Keyboard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        // A key that nobody takes is offered again to each parent; only its first stop counts.
        auto* widget = static_cast<QWidget*>(receiver);
        QWidget* const window = widget->window();
        const bool firstStop = widget == (window->focusWidget() ? window->focusWidget() : window);
        return firstStop && !qobject_cast<QMenuBar*>(widget) && dispatch(widget, *static_cast<QKeyEvent*>(event));
    }
};

void collectStops(QWidget* widget, QList<QWidget*>& stops);

void collectStops(QLayout* layout, QList<QWidget*>& stops)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            collectStops(widget, stops);
        else if (QLayout* inner = layout->itemAt(i)->layout())
            collectStops(inner, stops);
    }
}

void collectStops(QWidget* widget, QList<QWidget*>& stops)
{
    if (widget->focusPolicy() & Qt::TabFocus && !widget->focusProxy()) {
        stops.append(widget);
    } else if (widget->layout()) {
        collectStops(widget->layout(), stops);
    } else {
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                collectStops(child, stops);
        }
    }
}

} // namespace

void installKeyboard()
{
    qApp->installEventFilter(new Keyboard(qApp));
}

QList<QKeyCombination> parseKeys(const QString& keys)
{
    QList<QKeyCombination> parsed;
    for (const QString& key : keys.split(';', Qt::SkipEmptyParts))
        parsed.append(normalised(QKeySequence(key.trimmed(), QKeySequence::PortableText)[0]));
    return parsed;
}

QList<QWidget*> arrangeTabOrder(QWidget* root)
{
    QList<QWidget*> stops;
    collectStops(root, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    return stops;
}

} // namespace ui
