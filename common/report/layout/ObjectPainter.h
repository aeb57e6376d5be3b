#pragma once

#include "report/layout/TextBlock.h"
#include "report/template/Template.h"

#include <QCache>
#include <QHash>
#include <QImage>

#include <unordered_map>

namespace report {

/// Draws objects with a painter whose unit is the millimetre. It remembers the texts that each object printed last, so
/// that a label, or an amount that recurs among thousands of receipts, is shaped once; the objects must not change
/// while it lives.
class ObjectPainter {
public:
    /// A null `picture` stands for the object's own.
    void paint(QPainter& painter, const Object& object, const QRectF& box, const Text& text,
               const QImage& picture = {});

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
};

/// Where a rectangle of a band lies on the paper, when the band starts at `top`.
QRectF onPaper(const QRectF& rect, const Paper& paper, double top);

} // namespace report
