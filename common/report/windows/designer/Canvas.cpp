#include "report/windows/designer/Canvas.h"

#include "report/layout/ObjectPainter.h"
#include "ui/Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>

namespace report {
namespace {

/// A band's caption does not zoom, so neither does its strip.
constexpr double stripPixels = 26;
constexpr int dotSpacing = 5;

/// Each placeholder reads from the left, or "[COUNT()]" would show as "[()COUNT]" among Persian words.
QString designText(const Object& object)
{
    static const QRegularExpression placeholder(R"((\[[A-Za-z_][^\[\]]*\]))");
    return object.kind == ObjectKind::Text ? QString(object.text).replace(placeholder, "\u2066\\1\u2069") : object.text;
}

QString stripText(const Band& band)
{
    QStringList details = band.by;
    if (!band.dataset.isEmpty())
        details.prepend(band.dataset);
    return details.isEmpty() ? captionOf(band.kind) : captionOf(band.kind) + " : " + details.join(", ");
}

} // namespace

QString captionOf(BandKind kind)
{
    static const QStringList captions = {"عنوان گزارش", "سرصفحه",       "سرگروه",   "داده ها",     "سرآیند جزئیات",
                                         "جزئیات",      "پایان جزئیات", "پای گروه", "پایان گزارش", "پاصفحه"};
    return captions[int(kind)];
}

Canvas::Canvas(Draft& draft) : draft(draft)
{
    setObjectName("Canvas");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    draft.changed.add([this] { refresh(); });
    refresh();
}

void Canvas::zoomBy(int steps)
{
    scale = std::clamp(scale + steps, 2.0, 12.0);
    refresh();
}

void Canvas::fitWidth(int pixels)
{
    constexpr int air = 16;
    scale = std::clamp((pixels - air) / draft.layout().paper.size.width(), 2.0, 6.0);
    refresh();
}

void Canvas::refresh()
{
    const Template& layout = draft.layout();
    setFixedSize((QSizeF(layout.paper.size.width(), topOf(int(layout.bands.size()))) * scale).toSize());
    update();
}

double Canvas::topOf(int band) const
{
    const double stripHeight = stripPixels / scale;
    double top = 1.5 * stripHeight;
    for (int above = 0; above < band; ++above)
        top += draft.layout().bands[above].height + stripHeight;
    return top;
}

QRectF Canvas::shown(int band, const QRectF& rect) const
{
    return QTransform::fromScale(scale, scale).mapRect(onPaper(rect, draft.layout().paper, topOf(band)));
}

QRectF Canvas::bandRect(int band) const
{
    return {0, 0, draft.width(), draft.layout().bands[band].height};
}

std::vector<Canvas::Handle> Canvas::handles() const
{
    if (draft.selection().size() != 1)
        return {};
    const QRectF box = shown(draft.bandIndex(), draft.object()->rect);
    const QPointF middle = box.center();
    return {{{box.left(), middle.y()}, Qt::LeftEdge},      {{box.right(), middle.y()}, Qt::RightEdge},
            {{middle.x(), box.bottom()}, Qt::BottomEdge},  {{middle.x(), box.top()}, Qt::TopEdge},
            {box.topLeft(), Qt::TopEdge | Qt::LeftEdge},   {box.bottomLeft(), Qt::BottomEdge | Qt::LeftEdge},
            {box.topRight(), Qt::TopEdge | Qt::RightEdge}, {box.bottomRight(), Qt::BottomEdge | Qt::RightEdge}};
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int band = 0; band < std::ssize(draft.layout().bands); ++band)
        paintBand(painter, band);
    paintFrame(painter);
    paintSelection(painter);
}

void Canvas::paintBand(QPainter& painter, int index) const
{
    const Band& band = draft.layout().bands[index];
    const bool current = index == draft.bandIndex();
    const QRectF strip = shown(index, {0, 0, draft.width(), 0}).adjusted(0, 2 - stripPixels, 0, 0);
    painter.fillRect(strip, current ? theme::accentTint : theme::window);
    painter.setPen(current ? theme::accent : theme::muted);
    painter.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                     stripText(band));

    painter.setPen(theme::line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shown(index, bandRect(index)));
    painter.setPen(theme::line.darker(125));
    for (int y = dotSpacing; y < band.height; y += dotSpacing)
        for (int x = dotSpacing; x < draft.width(); x += dotSpacing)
            painter.drawPoint(shown(index, QRectF(x, y, 0, 0)).topLeft());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    ObjectPainter objects;
    for (const Object& object : band.objects)
        objects.paint(painter, object, onPaper(object.rect, draft.layout().paper, topOf(index)),
                      {designText(object), {}});
    painter.restore();

    painter.setPen(QPen(theme::line.darker(115), 1, Qt::DotLine));
    for (const Object& object : band.objects)
        painter.drawRect(shown(index, object.rect));
}

void Canvas::paintFrame(QPainter& painter) const
{
    const std::vector<Band>& bands = draft.layout().bands;
    const auto within = [&](const Band& band) { return draft.layout().enclosing(band.kind) != nullptr; };
    const auto first = std::ranges::find_if(bands, within);
    if (first == bands.end())
        return;
    const auto last = std::find_if_not(first, bands.end(), within) - 1;
    const int firstIndex = int(first - bands.begin());
    const double bottom = topOf(int(last - bands.begin())) + last->height;

    // Only its line, which must not hide what stands in it.
    Object frame{.kind = ObjectKind::Box, .style = draft.layout().band(BandKind::Data)->frame};
    frame.style.fill = QColor();
    painter.save();
    painter.scale(scale, scale);
    ObjectPainter().paint(
        painter, frame,
        onPaper({0, 0, draft.width(), bottom - topOf(firstIndex)}, draft.layout().paper, topOf(firstIndex)), {});
    painter.restore();
}

void Canvas::paintSelection(QPainter& painter) const
{
    painter.setPen(theme::accent);
    for (const Object& object : draft.selectedObjects())
        painter.drawRect(shown(draft.bandIndex(), object.rect));
    painter.setBrush(theme::surface);
    for (const Handle& handle : handles())
        painter.drawRect(QRectF(handle.centre - QPointF(3, 3), QSizeF(6, 6)));
}

} // namespace report
