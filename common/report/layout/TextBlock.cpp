#include "report/layout/TextBlock.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

namespace report {
namespace {

// Text is set in unhinted fonts of many pixels and scaled down when drawn, so that lines break alike on the screen,
// on paper and in a PDF.
constexpr double unitsPerPoint = 10;
constexpr double unitsPerMillimetre = unitsPerPoint / millimetresPerPoint;
constexpr double smallestScale = 0.2;

/// Shared by the texts of a style: a font that is made afresh looks its faces up again.
const QFont& fontOf(const Style& style, bool highlighted = false)
{
    const int pixels = qRound(style.size * unitsPerPoint);
    const bool bold = style.bold || highlighted;
    thread_local QHash<std::pair<QString, int>, QFont> fonts;
    const std::pair key(style.font, pixels * 2 + int(bold));
    auto known = fonts.find(key);
    if (known == fonts.end()) {
        // The Arabic fonts have no Latin letters, slash or brackets.
        QFont font(QStringList{style.font, "Noto Sans"});
        font.setPixelSize(pixels);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        known = fonts.insert(key, font);
    }
    return *known;
}

QTextOption optionOf(const Style& style)
{
    static constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft,
                                                       Qt::AlignJustify};
    QTextOption option(alignments[int(style.align)] | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    return option;
}

void insert(Text& text, qsizetype position, QChar mark)
{
    text.string.insert(position, mark);
    for (Text::Span& span : text.values) {
        if (position <= span.start)
            ++span.start;
        else if (position < span.start + span.length)
            ++span.length;
    }
}

/// Among Persian words "-1,200" would come out as "1,200-", and "021-555" as "555-021".
void keepNumbersInOrder(Text& text)
{
    static const QRegularExpression number(R"((?<![^\s(])[-+]\d[-\d/:.,]*%?|\d[\d/:.,]*(-\d[\d/:.,]*)+)");
    if (!text.string.contains('-') && !text.string.contains('+'))
        return;
    constexpr QChar leftToRight(0x202a), back(0x202c);
    qsizetype inserted = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(QString(text.string))) {
        insert(text, match.capturedStart() + inserted++, leftToRight);
        insert(text, match.capturedEnd() + inserted++, back);
    }
}

void normaliseLineBreaks(Text& text)
{
    QString& string = text.string;
    // One character for another, so that the spans stay where they are.
    string.replace("\r\n", " \n").replace('\r', '\n').replace('\n', QChar::LineSeparator).replace('\t', ' ');
}

QList<QTextLayout::FormatRange> highlights(const Text& text)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(palette::ink);
    QList<QTextLayout::FormatRange> ranges;
    for (const Text::Span& span : text.values)
        ranges.append({int(span.start), int(span.length), format});
    return ranges;
}

} // namespace

TextBlock::TextBlock(const Text& text, const Style& style, double width, std::optional<double> height) : style(style)
{
    Text shown = text;
    normaliseLineBreaks(shown);
    keepNumbersInOrder(shown);
    layout.setText(shown.string);
    layout.setFont(fontOf(style));
    layout.setTextOption(optionOf(style));
    layout.setCacheEnabled(true);
    if (style.highlight)
        layout.setFormats(highlights(shown));

    const double room = std::max(width - 2 * style.padding, 1.0);
    for (;; scale *= 0.94) {
        const bool narrowEnough = wrap(room / scale) * scale <= room + 0.01;
        // A single line may use the leading above and below it.
        const double needed = this->height() * (layout.lineCount() == 1 ? 0.7 : 1);
        if ((narrowEnough && (!height || needed <= *height + 0.01)) || scale < smallestScale)
            break;
    }
}

double TextBlock::wrap(double width)
{
    const double spacing = style.lineSpacing() * unitsPerMillimetre;
    const double baseline = spacing * 0.68;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * unitsPerMillimetre);
        line.setPosition({0, line.lineNumber() * spacing + baseline - line.ascent()});
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest / unitsPerMillimetre;
}

double TextBlock::height() const
{
    return layout.lineCount() * style.lineSpacing() * scale;
}

void TextBlock::draw(QPainter& painter, const QRectF& box) const
{
    const QTransform paper = painter.transform();
    draw(painter, box, paper);
    painter.setTransform(paper);
}

void TextBlock::draw(QPainter& painter, const QRectF& box, const QTransform& paper) const
{
    const double top = box.top() + (box.height() - height()) * int(style.verticalAlign) / 2;
    const double factor = scale / unitsPerMillimetre;
    // A PDF writes the painter's whole state again at each change of its transform.
    if (const QTransform units = QTransform::fromScale(factor, factor) * paper; painter.transform() != units)
        painter.setTransform(units);
    const QPointF origin = QPointF(box.left() + style.padding, top) / factor;
    // In SVG glyphs become outlines, which are bulky; but text would show its brackets the wrong way round.
    if (painter.paintEngine()->type() == QPaintEngine::SVG &&
        std::ranges::none_of(layout.text(), [](QChar c) { return c.hasMirrored(); })) {
        painter.setPen(style.color);
        layout.draw(&painter, origin);
    } else {
        drawGlyphs(painter, origin);
    }
}

void TextBlock::drawGlyphs(QPainter& painter, const QPointF& origin) const
{
    // The layout itself would draw piece by piece wherever the script changes, which is much slower into a PDF.
    if (runs.isEmpty())
        runs = layout.glyphRuns();
    for (const QGlyphRun& run : std::as_const(runs)) {
        painter.setPen(style.highlight && run.rawFont().weight() > QFont::Medium ? palette::ink : style.color);
        painter.drawGlyphRun(origin, run);
    }
}

double textWidth(const QString& text, const Style& style)
{
    return QFontMetricsF(fontOf(style)).horizontalAdvance(text) / unitsPerMillimetre + 2 * style.padding;
}

LineGauge::LineGauge(const Style& style, double width)
    : metrics(fontOf(style, style.highlight)), room((width - 2 * style.padding) * unitsPerMillimetre),
      blank(metrics.horizontalAdvance(' '))
{
}

bool LineGauge::fits(const QString& text)
{
    if (text.contains('\n') || text.contains('\r'))
        return false;
    double width = -blank;
    for (const QString& word : text.split(' ')) {
        double& known = wordWidths[word];
        if (known == 0)
            known = metrics.horizontalAdvance(word);
        width += blank + known;
    }
    return width <= room;
}

} // namespace report
