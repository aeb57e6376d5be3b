#pragma once

#include <QIcon>
#include <QPolygonF>

namespace theme {

/// The mark of the programs: a heart in the eight-pointed star of Persian tilework.
QIcon logo();

/// That star around the origin, with its points `radius` away.
QPolygonF star(qreal radius);

} // namespace theme
