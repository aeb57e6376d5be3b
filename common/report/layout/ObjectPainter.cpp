#include "report/layout/ObjectPainter.h"

#include "report/template/TemplateFile.h"

#include <QPainter>

namespace report {
namespace {

QPen penOf(const Style& style)
{
    if (!style.frameColor.isValid())
        return Qt::NoPen;
    QPen pen(style.frameColor, style.frameWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (style.dashed)
        pen.setDashPattern({8, 6});
    return pen;
}

void paintLine(QPainter& painter, const Style& style, const QRectF& box)
{
    const QPointF middle = box.center();
    painter.setPen(penOf(style));
    painter.drawLine(box.width() >= box.height() ? QLineF(box.left(), middle.y(), box.right(), middle.y())
                                                 : QLineF(middle.x(), box.top(), middle.x(), box.bottom()));
}

void paintFrame(QPainter& painter, const Style& style, const QRectF& box)
{
    if (style.fill.isValid() || style.frame == AllSides) {
        painter.setPen(style.frame == AllSides ? penOf(style) : Qt::NoPen);
        painter.setBrush(style.fill.isValid() ? QBrush(style.fill) : Qt::NoBrush);
        // Smoothed edges would leave seams between the cells of a filled row.
        painter.setRenderHint(QPainter::Antialiasing, style.radius > 0 || style.frame == AllSides);
        painter.drawRoundedRect(box, style.radius, style.radius);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    if (style.frame == 0 || style.frame == AllSides)
        return;

    // Inside the box, where the fill of the next band does not cover them.
    const double half = style.frameWidth / 2;
    const QLineF sides[] = {QLineF(box.topLeft(), box.topRight()).translated(0, half),
                            QLineF(box.topRight(), box.bottomRight()).translated(-half, 0),
                            QLineF(box.bottomLeft(), box.bottomRight()).translated(0, -half),
                            QLineF(box.topLeft(), box.bottomLeft()).translated(half, 0)};
    painter.setPen(penOf(style));
    for (int side = 0; side < 4; ++side)
        if (style.frame & 1 << side)
            painter.drawLine(sides[side]);
}

void paintPicture(QPainter& painter, const QImage& image, const QRectF& box)
{
    if (image.isNull())
        return;
    QRectF target({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

} // namespace

void ObjectPainter::paint(QPainter& painter, const Object& object, const QRectF& box, const Text& text,
                          const QImage& picture)
{
    if (object.kind != ObjectKind::Text || object.style.fill.isValid() || object.style.frame != 0)
        finish(painter);
    if (object.kind == ObjectKind::Line) {
        paintLine(painter, object.style, box);
        return;
    }
    paintFrame(painter, object.style, box);
    if (object.kind == ObjectKind::Picture)
        paintPicture(painter, picture.isNull() ? ownPicture(object) : picture, box);
    else if (object.kind == ObjectKind::Text && !text.string.isEmpty())
        shape(object, text, box.size()).draw(painter, box, paper ? *paper : *(paper = painter.transform()));
}

void ObjectPainter::finish(QPainter& painter)
{
    if (paper)
        painter.setTransform(*std::exchange(paper, std::nullopt));
}

size_t qHash(const ObjectPainter::Shape& shape, size_t seed)
{
    return qHashMulti(seed, shape.text.string, shape.size.width(), shape.size.height());
}

const TextBlock& ObjectPainter::shape(const Object& object, const Text& text, const QSizeF& size)
{
    // Enough for the amounts, agents and texts of a large print, and few for the memory of a field that never recurs.
    constexpr int textsPerObject = 64;
    Shaped& shaped = shapedTexts.try_emplace(&object, textsPerObject).first->second;
    Shape key{text, size};
    if (const TextBlock* known = shaped.object(key))
        return *known;
    auto* block = new TextBlock(text, object.style, size.width(), size.height());
    shaped.insert(std::move(key), block);
    return *block;
}

const QImage& ObjectPainter::ownPicture(const Object& object)
{
    const auto [entry, isNew] = pictures.try_emplace(&object);
    if (isNew)
        entry->second = loadPicture(object.text);
    return entry->second;
}

QRectF onPaper(const QRectF& rect, const Paper& paper, double top)
{
    return {paper.printable().right() - rect.right(), top + rect.top(), rect.width(), rect.height()};
}

} // namespace report
