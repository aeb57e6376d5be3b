#include "ui/Logo.h"

#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace theme {
namespace {

QPainterPath heart()
{
    QPainterPath path({0, 21});
    path.cubicTo({-38, -4}, {-14, -31}, {0, -11});
    path.cubicTo({14, -31}, {38, -4}, {0, 21});
    return path;
}

QPixmap logoOf(int pixels)
{
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(-50, -50, 100, 100);

    QLinearGradient glaze(0, -50, 0, 50);
    glaze.setStops({{0, accent.lighter(130)}, {1, accent.darker(125)}});
    painter.setPen(QPen(glaze, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(glaze);
    painter.drawPolygon(star(47));
    painter.setPen(QPen(accentTint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(star(42));
    painter.fillPath(heart(), surface);
    return picture;
}

} // namespace

QIcon logo()
{
    QIcon icon;
    for (const int pixels : {32, 64, 320})
        icon.addPixmap(logoOf(pixels));
    return icon;
}

QPolygonF star(qreal radius)
{
    // Two squares, one turned by an eighth of a circle against the other.
    constexpr qreal step = std::numbers::pi / 8;
    const qreal notch = radius * std::cos(2 * step) / std::cos(step);
    QPolygonF corners;
    for (int corner = 0; corner < 16; ++corner)
        corners << QPointF(std::cos(corner * step), std::sin(corner * step)) * (corner % 2 ? notch : radius);
    return corners;
}

} // namespace theme
