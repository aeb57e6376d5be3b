#pragma once

#include "report/template/Style.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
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
    /// The same, given `paper`, the painter's transform in millimetres, and leaves the painter in the text's own
    /// units: texts of one size that follow each other then share them.
    void draw(QPainter& painter, const QRectF& box, const QTransform& paper) const;

private:
    /// Returns the width of the widest line.
    double wrap(double width);
    void drawGlyphs(QPainter& painter, const QPointF& origin) const;

    Style style;
    QTextLayout layout;
    double scale = 1;
    /// One for each font, made when the text is first drawn.
    mutable QList<QGlyphRun> runs;
};

/// The width of a box that holds the text on one line.
double textWidth(const QString& text, const Style& style);

/// Tells whether texts fit on one line by adding up the widths of their words. Words recur, so this spares most cells
/// of a long list the shaping.
class LineGauge {
public:
    LineGauge(const Style& style, double width);

    bool fits(const QString& text);

private:
    QFontMetricsF metrics;
    double room;
    double blank;
    QHash<QString, double> wordWidths;
};

} // namespace report
