#include "ui/fields/ValueLabel.h"

#include "core/Text.h"
#include "ui/Layout.h"

#include <QLabel>

namespace {

QLabel* newValueLabel(bool wraps)
{
    QLabel* label = ui::newLabel({}, ui::TextRole::Value);
    label->setWordWrap(wraps);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

ValueLabel::ValueLabel(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : Field(form, name, caption, options, newValueLabel(options.lines > 1), 0)
{
    this->options.readOnly = true;
    if (options.width == 0)
        editor()->setMinimumWidth(40);
}

QString ValueLabel::text() const
{
    return format(held);
}

void ValueLabel::setColour(const QColor& colour)
{
    editor()->setStyleSheet(colour.isValid() ? "color: " + colour.name() : QString());
}

void ValueLabel::display(const Value& value)
{
    held = value;
    static_cast<QLabel*>(editor())->setText(text());
}

QString MoneyLabel::format(const Value& value) const
{
    return value.isNull() ? QString() : TLib::StringToPrice(value.number());
}
