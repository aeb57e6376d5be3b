#pragma once

#include <QLabel>
#include <QTimer>

/// The line in which a form says how a save or a delete went. Every form has one: Form::info().
class InfoLabel : public QLabel {
public:
    explicit InfoLabel(QWidget* parent = nullptr);

    /// In green, then gone.
    void success(const QString& text, int milliseconds = 4000);
    /// In red, then gone.
    void failure(const QString& text, int milliseconds = 3000);
    /// Shows the text until the next one; for `milliseconds` when that is above 0.
    void display(const QString& text, const QColor& colour, int milliseconds = 0, bool blink = false);

    /// It takes the width that is left over, which is at least this.
    static constexpr int leastRoom = 350;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return false; }

private:
    void paintIn(const QColor& ink);

    QColor colour;
    QTimer expiry;
    QTimer blinking;
    bool dimmed = false;
};

namespace TLib {

/// Shows the text and leaves it shown.
void InformationLabel(InfoLabel& label, const QString& text, const QColor& colour, bool blink = false);
/// Shows the text for `showTime` milliseconds.
void InformationLabel(InfoLabel& label, const QString& text, int showTime, const QColor& colour);

} // namespace TLib
