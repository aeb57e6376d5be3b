#pragma once

#include "report/layout/TextBlock.h"
#include "report/template/Template.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <unordered_map>

namespace report {

/// Draws objects with a painter whose unit is the millimetre. It remembers each object's last text, so that a label
/// is shaped once however often it is printed; the objects must not change while it lives.
class ObjectPainter {
public:
    /// A null `picture` stands for the object's own.
    void paint(QPainter& painter, const Object& object, const QRectF& box, const Text& text,
               const QImage& picture = {});

private:
    struct Shaped {
        Text text;
        QSizeF size;
        std::unique_ptr<TextBlock> block;
    };

    const TextBlock& shape(const Object& object, const Text& text, const QSizeF& size);
    const QImage& ownPicture(const Object& object);

    std::unordered_map<const Object*, Shaped> shapedTexts;
    std::unordered_map<const Object*, QImage> pictures;
};

/// Where a rectangle of a band lies on the paper, when the band starts at `top`.
QRectF onPaper(const QRectF& rect, const Paper& paper, double top);

} // namespace report
