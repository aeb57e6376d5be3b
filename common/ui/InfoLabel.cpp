#include "ui/InfoLabel.h"

#include "core/Text.h"
#include "ui/Theme.h"

InfoLabel::InfoLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName("InfoLabel");
    setProperty("role", "status");
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    expiry.setSingleShot(true);
    expiry.callOnTimeout(this, [this] { display({}, colour); });
    blinking.callOnTimeout(this, [this] {
        dimmed = !dimmed;
        paintIn(dimmed ? colour.lighter(160) : colour);
    });
}

void InfoLabel::success(const QString& text, int milliseconds)
{
    display(text, theme::green, milliseconds);
}

void InfoLabel::failure(const QString& text, int milliseconds)
{
    display(text, theme::red, milliseconds);
}

void InfoLabel::display(const QString& text, const QColor& colour, int milliseconds, bool blink)
{
    this->colour = colour;
    setText(isolatedRuns(text));
    paintIn(colour);
    milliseconds > 0 ? expiry.start(milliseconds) : expiry.stop();
    blink ? blinking.start(600) : blinking.stop();
}

QSize InfoLabel::sizeHint() const
{
    return {0, heightForWidth(std::max(width(), leastRoom))};
}

void InfoLabel::paintIn(const QColor& ink)
{
    setStyleSheet("color: " + ink.name());
}

void TLib::InformationLabel(InfoLabel& label, const QString& text, const QColor& colour, bool blink)
{
    label.display(text, colour, 0, blink);
}

void TLib::InformationLabel(InfoLabel& label, const QString& text, int showTime, const QColor& colour)
{
    label.display(text, colour, showTime);
}
