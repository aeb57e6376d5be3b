#pragma once

#include "report/template/Style.h"

#include <QGlyphRun>
#include <QRectF>
#include <QTextLayout>

namespace report {

/// A text as it is printed, with the stretches of it that came from fields.
struct Text {
    struct Span {
        qsizetype start;
        qsizetype length;
        bool operator==(const Span&) const = default;
    };

    QString string;
    QList<Span> values;

    bool operator==(const Text&) const = default;
};

/// A text shaped and wrapped for a box, the same on every device. Lengths are millimetres.
class TextBlock {
public:
    /// The text is set smaller where a word is wider than the box or, given a height, where its lines are taller.
    TextBlock(const Text& text, const Style& style, double width, std::optional<double> height = {});

    double height() const;
    /// The painter's unit is the millimetre.
    void draw(QPainter& painter, const QRectF& box) const;

private:
    /// Returns the width of the widest line.
    double wrap(double width);
    void drawGlyphs(QPainter& painter) const;

    Style style;
    QTextLayout layout;
    double scale = 1;
    /// One for each font, made when the text is first drawn.
    mutable QList<QGlyphRun> runs;
};

/// The width of a box that holds the text on one line.
double textWidth(const QString& text, const Style& style);

/// A quick test that spares most cells of a long list the shaping. False says nothing.
bool surelyFitsOneLine(const QString& text, const Style& style, double width);

} // namespace report
