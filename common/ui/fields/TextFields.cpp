#include "ui/fields/TextFields.h"

#include "core/Text.h"
#include "core/VRVar.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

constexpr Qt::Alignment atTheRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;

// A longer number is not cut, which would make it another: it stays in its field, red and without a value.
constexpr int longestNumber = 18;
constexpr int longestAmount = 15; // leaves room for sums
constexpr int longestWholePart = 15;

void withLatinDigits(QLineEdit& edit)
{
    const int caret = edit.cursorPosition();
    if (const QString latin = latinDigits(edit.text()); latin != edit.text()) {
        edit.setText(latin);
        edit.setCursorPosition(caret);
    }
}

bool holdsDigits(VREditType check)
{
    using enum VREditType;
    return check == Number || check == Tel || check == Mobile || check == Codemeli || check == Date;
}

FieldOptions ofAnyLength(FieldOptions options)
{
    options.length = 0;
    return options;
}

FieldOptions asAmount(FieldOptions options)
{
    if (options.required && options.check == VREditType::AllText)
        options.check = VREditType::Amount;
    return options;
}

/// Refuses a sign, a point and a letter, which the field would otherwise drop and so make another amount.
class AmountValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        const auto fits = [](QChar c) { return c.isDigit() || c == ',' || c == u'٬' || c.isSpace(); };
        return std::ranges::all_of(text, fits) ? Acceptable : Invalid;
    }
};

QPlainTextEdit* newMemo(int lines)
{
    auto* memo = new QPlainTextEdit;
    memo->setTabChangesFocus(true);
    QTextOption direction = memo->document()->defaultTextOption();
    direction.setTextDirection(Qt::RightToLeft);
    direction.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    memo->document()->setDefaultTextOption(direction);
    if (lines != MemoField::growing) {
        memo->setFixedHeight((lines > 0 ? lines : 3) * (memo->fontMetrics().lineSpacing() + 1) + 12);
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    return memo;
}

class LineEdit : public QLineEdit {
public:
    QSize sizeHint() const override { return {190, QLineEdit::sizeHint().height()}; }
};

/// Takes the digits of a Persian keyboard too.
class SpinBox : public QSpinBox {
protected:
    QValidator::State validate(QString& text, int& position) const override
    {
        text = latinDigits(text);
        return QSpinBox::validate(text, position);
    }
};

} // namespace

TextField::TextField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 0, holdsDigits(options.check) ? withLatinDigits : nullptr)
{
}

TextField::TextField(Form* form, const QString& name, const QString& caption, const FieldOptions& options,
                     int usualWidth, Shaper shape)
    : Field(form, name, caption, options, new LineEdit, usualWidth)
{
    lineEdit()->setAlignment(atTheRight);
    TextField::display({});
    TextField::lock(options.readOnly);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this, shape] {
        if (shape)
            shape(*lineEdit());
        edited();
    });
}

QString TextField::text() const
{
    return withoutIsolates(lineEdit()->text());
}

QLineEdit* TextField::lineEdit() const
{
    return static_cast<QLineEdit*>(editor());
}

void TextField::display(const Value& value)
{
    // The limit is on typing: a longer text that is already stored is shown whole. What cannot be typed into keeps
    // its Latin runs in order.
    const QString text = lineEdit()->isReadOnly() ? isolatedRuns(value.text()) : value.text();
    if (options.length > 0)
        lineEdit()->setMaxLength(std::max(options.length, int(text.size())));
    if (text == lineEdit()->text())
        return;
    lineEdit()->setText(text);
    if (!lineEdit()->hasFocus())
        lineEdit()->setCursorPosition(0);
}

void TextField::lock(bool readOnly)
{
    lineEdit()->setReadOnly(readOnly);
    theme::setState(editor(), "access", readOnly ? "read" : "");
    lineEdit()->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void TextField::skipWhenErasing(QChar separator)
{
    onKey("Backspace", [edit = lineEdit(), separator] {
        if (edit->isReadOnly())
            return;
        if (!edit->hasSelectedText() && edit->text().left(edit->cursorPosition()).endsWith(separator))
            edit->cursorBackward(true, 2);
        edit->backspace();
    });
}

PasswordField::PasswordField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 0, nullptr)
{
    lineEdit()->setEchoMode(QLineEdit::Password);
}

DigitsField::DigitsField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 15, TLib::NumberEdit)
{
}

NumberField::NumberField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, ofAnyLength(options), 11, TLib::NumberEdit)
{
    if (options.length > 0)
        addRule([this, most = options.length] { return text().size() <= most || !isModified(); });
}

Value NumberField::value() const
{
    const int longest = dynamic_cast<const MoneyField*>(this) ? longestAmount : longestNumber;
    return TLib::GetNumber(text()).size() > longest ? Value() : Value(parseNumber(text()));
}

MoneyField::MoneyField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : NumberField(form, name, caption, asAmount(options), 15, TLib::PriceEdit)
{
    lineEdit()->setValidator(new AmountValidator(lineEdit()));
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] { hint(NotAnAmountText); });
    skipWhenErasing(',');
    // Only the key: the blanks of a pasted amount must not multiply it.
    onKey("Space", [this] {
        if (!isReadOnly())
            lineEdit()->insert("000");
    });
}

QString MoneyField::complaint() const
{
    return !value().isNull() && amount() == 0 ? ZeroAmountText : QString();
}

void MoneyField::display(const Value& value)
{
    const auto amount = value.kind() == Value::Kind::Real ? value.number() : parseNumber(value.text());
    TextField::display(amount ? TLib::StringToPrice(*amount) : QString());
}

DecimalField::DecimalField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, ofAnyLength(options), 11, TLib::DecimalEdit)
{
    addRule([this] { return !value().isNull(); });
}

Value DecimalField::value() const
{
    return isEmpty() || text().section('.', 0, 0).size() > longestWholePart ? Value() : Value(text().toDouble());
}

TimeField::TimeField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 6, TLib::TimeEdit)
{
    skipWhenErasing(':');
}

void TimeField::display(const Value& value)
{
    TextField::display(value.text().section(':', 0, 1));
}

bool TimeField::isWellFormed() const
{
    return QTime::fromString(text(), "hh:mm").isValid();
}

ExactTimeField::ExactTimeField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 9, TLib::ExactTimeEdit)
{
    skipWhenErasing(':');
}

bool ExactTimeField::isWellFormed() const
{
    return QTime::fromString(text(), "hh:mm:ss").isValid() || QTime::fromString(text(), "hh:mm").isValid();
}

MemoField::MemoField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : Field(form, name, caption, options, newMemo(options.lines), 0), room(options.length)
{
    MemoField::lock(options.readOnly);
    connect(textEdit(), &QPlainTextEdit::textChanged, this, [this] {
        limitLength();
        edited();
    });
}

QString MemoField::text() const
{
    return withoutIsolates(textEdit()->toPlainText());
}

void MemoField::insert(const QString& text)
{
    textEdit()->insertPlainText(text);
}

void MemoField::scrollToEnd()
{
    textEdit()->moveCursor(QTextCursor::End);
    textEdit()->ensureCursorVisible();
}

QPlainTextEdit* MemoField::textEdit() const
{
    return static_cast<QPlainTextEdit*>(editor());
}

void MemoField::display(const Value& value)
{
    // As in a text field: what cannot be typed into keeps its Latin runs in order.
    textEdit()->setPlainText(textEdit()->isReadOnly() ? isolatedRuns(value.text()) : value.text());
    room = std::max(options.length, int(text().size()));
}

void MemoField::lock(bool readOnly)
{
    textEdit()->setReadOnly(readOnly);
    theme::setState(editor(), "access", readOnly ? "read" : "");
    textEdit()->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void MemoField::limitLength()
{
    const int excess = int(text().size()) - room;
    if (options.length == 0 || excess <= 0)
        return;
    const QSignalBlocker silence(editor());
    QTextCursor typed = textEdit()->textCursor();
    typed.setPosition(std::max(typed.position() - excess, 0), QTextCursor::KeepAnchor);
    typed.removeSelectedText();
}

SpinField::SpinField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : Field(form, name, caption, options, new SpinBox, 8)
{
    auto* spin = static_cast<QSpinBox*>(editor());
    spin->setAlignment(atTheRight);
    spin->setRange(0, 99999);
    Field::lock(options.readOnly);
    connect(spin, &QSpinBox::valueChanged, this, [this] { edited(); });
}

SpinField& SpinField::setRange(int lowest, int highest)
{
    const QSignalBlocker silence(editor());
    static_cast<QSpinBox*>(editor())->setRange(lowest, highest);
    return *this;
}

int SpinField::number() const
{
    return static_cast<QSpinBox*>(editor())->value();
}

void SpinField::display(const Value& value)
{
    static_cast<QSpinBox*>(editor())->setValue(int(value.number()));
}

YearField::YearField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : SpinField(form, name, caption, options)
{
    setRange(1300, 5000);
    setValue(CurrentSolarYear);
}
