#include "ui/fields/ValueLabel.h"

#include "core/Text.h"
#include "ui/Layout.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPainter>

namespace {

/// Ends in an ellipsis when there is no room for all of it, so that a long value never widens a page.
class OneLineLabel : public QLabel {
public:
    OneLineLabel()
    {
        setTextFormat(Qt::PlainText);
        setProperty("role", "value");
    }

    QSize sizeHint() const override
    {
        return {std::max(QLabel::sizeHint().width() + 2, 120), fontMetrics().height() + 2 * frameWidth()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString shown = theme::oneLine(fontMetrics(), text(), contentsRect().width());
        setToolTip(withoutIsolates(shown) == text().simplified() ? QString() : text());
        QPainter painter(this);
        drawFrame(&painter);
        painter.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(contentsRect(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, shown);
    }
};

QLabel* newValueLabel(bool wraps)
{
    QLabel* label = wraps ? ui::newLabel({}, ui::TextRole::Value) : new OneLineLabel;
    label->setWordWrap(wraps);
    return label;
}

} // namespace

ValueLabel::ValueLabel(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : Field(form, name, caption, options, newValueLabel(options.lines > 1), 0)
{
    this->options.readOnly = true;
    if (options.width == 0)
        editor()->setMinimumWidth(80);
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
