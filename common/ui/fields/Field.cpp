#include "ui/fields/Field.h"

#include "core/Checks.h"
#include "db/Table.h"
#include "ui/Form.h"
#include "ui/Keyboard.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

constexpr int digitPixels = 8;
constexpr int framePixels = 18;
constexpr int narrowestText = 110;
constexpr int hintMilliseconds = 4000;

/// The mark keeps the colon of a Latin caption on the side of its editor.
QString labelText(const QString& caption)
{
    return (caption.endsWith(':') && !caption.isRightToLeft() ? QString(QChar(0x200f)) : QString()) +
           caption.simplified();
}

} // namespace

QString fieldCaption(const QString& heading)
{
    return heading.trimmed() + " :";
}

Field::Field(Form* form, const QString& name, const QString& caption, const FieldOptions& options, QWidget* editor,
             int usualWidth, Captioned captioned)
    : QObject(form), form(form), options(options), caption_(caption), editor_(editor), box_(new QWidget(form->shelf()))
{
    setObjectName(name);
    if (!caption.isEmpty() && captioned == Captioned::ByLabel) {
        label_ = ui::newLabel(labelText(caption), ui::TextRole::Caption);
        label_->setParent(form->shelf());
    }

    editor->setObjectName(name);
    editor->setAccessibleName(caption);
    editor->setToolTip(options.hint);
    editor->installEventFilter(this);
    if (const int width = options.width > 0 ? options.width : usualWidth; width > 0) {
        editor->setFixedWidth(width * digitPixels + framePixels);
        editor->setSizePolicy(QSizePolicy::Fixed, editor->sizePolicy().verticalPolicy());
    } else if (captioned == Captioned::ByLabel) {
        editor->setMinimumWidth(narrowestText);
        editor->setSizePolicy(QSizePolicy::Expanding, editor->sizePolicy().verticalPolicy());
    }

    auto* line = new QHBoxLayout(box_);
    line->setContentsMargins({});
    line->setSpacing(theme::tight);
    line->setAlignment(Qt::AlignLeading);
    line->addWidget(editor);
    box_->setSizePolicy(QSizePolicy::Preferred, editor->sizePolicy().verticalPolicy());
}

void Field::setCaption(const QString& caption)
{
    caption_ = caption;
    if (label_)
        label_->setText(labelText(caption));
    else if (auto* button = qobject_cast<QAbstractButton*>(editor_))
        button->setText(caption);
}

void Field::setValue(const Value& value)
{
    const QSignalBlocker silence(editor_);
    display(value);
    if (frame_ == Frame::Red)
        setFrame(Frame::Plain);
}

void Field::changeTo(const Value& value)
{
    setValue(value);
    edited();
}

void Field::load(const db::Row& row)
{
    const Value stored = row[column()];
    setValue(stored);
    setFrame(Frame::Plain);
    loaded = row ? std::optional(stored) : std::optional<Value>();
    shownAtLoad = value();
    if (form->isOpen() && !form->isOpening()) // what the form shows first is still the user's to leave
        ++loads;
}

bool Field::passes() const
{
    if (!isVisible() || !isEnabled())
        return true;
    const bool required = requirement ? requirement() : options.required;
    if (isEmpty())
        return !required;
    return isWellFormed() && TLib::CheckEdit(text(), options.check, required) &&
           std::ranges::all_of(rules, [](const Rule& rule) { return rule.holds(); });
}

bool Field::check()
{
    const bool green = passes();
    const bool hasCheck = options.required || requirement || options.check != VREditType::AllText || !rules.empty();
    setFrame(!green ? Frame::Red : hasCheck && !isEmpty() ? Frame::Green : Frame::Plain);
    if (const QString why = green ? QString() : complaint(); !why.isEmpty())
        hint(why);
    return green;
}

QString Field::complaint() const
{
    if (isEmpty())
        return {};
    if (const QString latin = options.check == VREditType::TextEnglish ? TLib::whyNotEnglish(text()) : QString();
        !latin.isEmpty())
        return latin;
    // The rules are asked as check() asked them: only of a field of its kind, and only if one of them can say why.
    if (!isWellFormed() || !TLib::CheckEdit(text(), options.check, false) ||
        std::ranges::all_of(rules, [](const Rule& rule) { return rule.why.isEmpty(); }))
        return {};
    const auto refusing = std::ranges::find_if(rules, [](const Rule& rule) { return !rule.holds(); });
    return refusing != rules.end() ? refusing->why : QString();
}

void Field::setFrame(Frame frame)
{
    frame_ = frame;
    theme::setState(editor_, "verdict", frame == Frame::Red ? "invalid" : frame == Frame::Green ? "valid" : "");
}

Field& Field::requiredWhen(ui::Condition condition)
{
    requirement = std::move(condition);
    return *this;
}

Field& Field::addRule(ui::Condition rule, const QString& why)
{
    rules.push_back({std::move(rule), why});
    return *this;
}

Field& Field::onChange(ui::Handler handler)
{
    changed.add(std::move(handler));
    return *this;
}

Field& Field::onLeave(ui::Handler handler)
{
    left.add(std::move(handler));
    return *this;
}

Field& Field::onKey(const QString& keys, ui::Handler handler)
{
    keyHandlers.push_back({ui::parseKeys(keys), {}});
    keyHandlers.back().hook.add(std::move(handler));
    return *this;
}

Field& Field::addButton(Action& action)
{
    addBeside(action.setScope(box_).newButton(Action::Look::Side));
    return *this;
}

void Field::addBeside(QWidget* widget)
{
    box_->layout()->addWidget(widget);
}

void Field::hint(const QString& text)
{
    if (text.isEmpty()) {
        if (hint_)
            hint_->hide();
        return;
    }
    if (!hint_) {
        hint_ = ui::newLabel({});
        hint_->setObjectName(name() + "Hint");
        hint_->setProperty("role", "fieldHint");
        hint_->setParent(form);
        hintExpiry = new QTimer(hint_);
        hintExpiry->setSingleShot(true);
        hintExpiry->callOnTimeout(hint_, &QWidget::hide);
    }
    hint_->setText(text);
    hint_->adjustSize();
    // Under the editor, at its start, and within the form.
    const QPoint start = editor_->mapTo(form, QPoint(editor_->width() - hint_->width(), editor_->height() + 2));
    hint_->move(std::clamp(start.x(), 0, std::max(form->width() - hint_->width(), 0)),
                std::clamp(start.y(), 0, std::max(form->height() - hint_->height(), 0)));
    hint_->raise();
    hint_->show();
    hintExpiry->start(hintMilliseconds);
}

QString Field::hintShown() const
{
    return hint_ && hint_->isVisible() ? hint_->text() : QString();
}

void Field::focus()
{
    // The field may lie on a tab that is not in view.
    for (QWidget* page = box_; page->parentWidget() && page != form; page = page->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    }
    editor_->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(editor_))
        edit->selectAll();
}

bool Field::isEnabled() const
{
    return editor_->isEnabled();
}

bool Field::isVisible() const
{
    // Only what was hidden on purpose counts: not a tab out of view, nor a form that is not shown yet.
    for (const QWidget* widget = box_; widget && widget != form; widget = widget->parentWidget()) {
        const bool hidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (hidden && !qobject_cast<QStackedWidget*>(widget->parentWidget()))
            return false;
    }
    return true;
}

void Field::setEnabled(bool enabled)
{
    box_->setEnabled(enabled);
    if (label_)
        label_->setEnabled(enabled);
    if (!enabled)
        setFrame(Frame::Plain);
}

void Field::setVisible(bool visible)
{
    box_->setVisible(visible);
    if (label_)
        label_->setVisible(visible);
}

void Field::setReadOnly(bool readOnly)
{
    options.readOnly = readOnly;
    lock(readOnly);
}

void Field::lock(bool readOnly)
{
    editor_->setEnabled(!readOnly);
}

bool Field::holds(const QWidget* widget) const
{
    return box_->isAncestorOf(widget);
}

bool Field::handleKey(QKeyCombination keys)
{
    bool handled = false;
    for (KeyHandler& handler : keyHandlers) {
        if (handler.keys.contains(keys)) {
            handler.hook.run();
            handled = true;
        }
    }
    return handled;
}

void Field::edited()
{
    if (frame_ != Frame::Plain)
        setFrame(Frame::Plain);
    if (form->isOpen())
        changed.run();
}

bool Field::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        loadsAtFocus = loads;
    if (event->type() != QEvent::FocusOut || !form->isOpen() || form->isOpening())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;

    // A dialog must not open while Qt is still handing the focus over.
    QTimer::singleShot(0, this, [this, leftWith = text()] {
        // The form may have started the next entry while the field had the focus, or since: what it shows then
        // is the form's and no mistake of the user's.
        const bool emptied = isEmpty() && !leftWith.trimmed().isEmpty();
        const bool startedAfresh = loads != loadsAtFocus || emptied;
        if (form->isOpen() && form->focusWidget() != editor_ && !startedAfresh && ui::guarded([this] { check(); }))
            left.run();
    });
    return false;
}
