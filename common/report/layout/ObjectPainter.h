#pragma once

#include "report/layout/TextBlock.h"
#include "report/template/Template.h"

#include <QCache>
#include <QHash>
#include <QImage>

#include <optional>
#include <unordered_map>

namespace report {

/// Draws objects with a painter whose unit is the millimetre. It remembers the texts that each object printed last, so
/// that a label, or an amount that recurs among thousands of receipts, is shaped once; the objects must not change
/// while it lives.
class ObjectPainter {
public:
    /// A null `picture` stands for the object's own. After a text the painter stays in the text's own units until
    /// the next object that is not a bare text, or `finish`.
    void paint(QPainter& painter, const Object& object, const QRectF& box, const Text& text,
               const QImage& picture = {});
    /// Gives the painter its transform in millimetres again.
    void finish(QPainter& painter);

private:
    struct Shape {
        Text text;
        QSizeF size;
        bool operator==(const Shape&) const = default;
    };
    friend size_t qHash(const Shape& shape, size_t seed);
    /// The recent texts of one object.
    using Shaped = QCache<Shape, TextBlock>;

    const TextBlock& shape(const Object& object, const Text& text, const QSizeF& size);
    const QImage& ownPicture(const Object& object);

    std::unordered_map<const Object*, Shaped> shapedTexts;
    std::unordered_map<const Object*, QImage> pictures;
    /// The painter's transform in millimetres, while it is in the units of a text.
    std::optional<QTransform> paper;
};

/// Where a rectangle of a band lies on the paper, when the band starts at `top`.
QRectF onPaper(const QRectF& rect, const Paper& paper, double top);

} // namespace report
