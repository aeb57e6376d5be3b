#include "report/windows/designer/Canvas.h"

#include <QMouseEvent>

namespace report {
namespace {

/// Pixels within which the mouse catches a handle or an edge, and before which a click is no drag.
constexpr double reach = 4;

double gridFor(const QInputEvent& event)
{
    return event.modifiers() & Qt::ControlModifier ? 0.1 : 1;
}

/// Left is forward, because x runs from the right.
QPointF directionOf(int key)
{
    return {double((key == Qt::Key_Left) - (key == Qt::Key_Right)),
            double((key == Qt::Key_Down) - (key == Qt::Key_Up))};
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool sideways = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool upright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (sideways && upright)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    return sideways ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

Qt::Edges Canvas::handleAt(const QPointF& point) const
{
    for (const Handle& handle : handles())
        if (QLineF(handle.centre, point).length() <= reach + 1)
            return handle.edges;
    return {};
}

int Canvas::bandAt(const QPointF& point) const
{
    const int last = int(draft.layout().bands.size()) - 1;
    int band = 0;
    while (band < last && point.y() > shown(band, bandRect(band)).bottom())
        ++band;
    return band;
}

int Canvas::bandEdgeAt(const QPointF& point) const
{
    for (int band = 0; band < std::ssize(draft.layout().bands); ++band)
        if (const double below = point.y() - shown(band, bandRect(band)).bottom(); below >= -1 && below <= reach + 1)
            return band;
    return -1;
}

int Canvas::objectAt(int band, const QPointF& point) const
{
    // The smallest one, so that a frame around others never hides them from the mouse.
    const auto& objects = draft.layout().bands[band].objects;
    const auto area = [&](int index) { return objects[index].rect.width() * objects[index].rect.height(); };
    int found = -1;
    for (int index = 0; index < std::ssize(objects); ++index)
        if (shown(band, objects[index].rect).adjusted(-1, -1, 1, 1).contains(point) &&
            (found < 0 || area(index) <= area(found)))
            found = index;
    return found;
}

void Canvas::pick(int band, int object, bool adding)
{
    QList<int> selection = band == draft.bandIndex() ? draft.selection() : QList<int>();
    const bool wasSelected = selection.removeOne(object);
    if (!adding && !wasSelected)
        selection.clear();
    if (object >= 0 && !(adding && wasSelected))
        selection << object;
    draft.select(band, selection);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    if (const Qt::Edges edges = handleAt(point)) {
        drag = {Drag::Resize, point, draft.object()->rect, edges};
    } else if (const int edge = bandEdgeAt(point); edge >= 0) {
        draft.select(edge);
        drag = {Drag::BandHeight, point, bandRect(edge)};
    } else {
        const int band = bandAt(point);
        pick(band, objectAt(band, point), event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (draft.object())
            drag = {Drag::Move, point, draft.object()->rect};
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag)
        showCursorFor(event->position());
    else if (drag->begun |= QLineF(drag->start, event->position()).length() >= reach)
        dragTo(event->position(), gridFor(*event));
}

void Canvas::mouseReleaseEvent(QMouseEvent*)
{
    drag.reset();
    draft.endGesture();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent*)
{
    doubleClicked.run();
}

void Canvas::dragTo(const QPointF& point, double grid)
{
    const QPointF moved = (point - drag->start) / scale;
    const auto snap = [grid](double from, double by) {
        return std::abs(by) < grid / 2 ? from : std::round((from + by) / grid) * grid;
    };
    const QRectF& origin = drag->origin;
    const QString gesture = "drag";

    if (drag->kind == Drag::BandHeight) {
        draft.setBandHeight(snap(origin.height(), moved.y()), gesture);
    } else if (drag->kind == Drag::Move && draft.object()) {
        const QPointF target(snap(origin.x(), -moved.x()), snap(origin.y(), moved.y()));
        const QPointF step = target - draft.object()->rect.topLeft();
        draft.editObjects([&](Object& object) { object.rect.translate(step); }, gesture);
    } else if (drag->kind == Drag::Resize) {
        // What the user sees as the left edge is the far one.
        QRectF rect = origin;
        if (drag->edges & Qt::LeftEdge)
            rect.setRight(std::min(snap(origin.right(), -moved.x()), draft.width()));
        if (drag->edges & Qt::RightEdge)
            rect.setLeft(std::max(snap(origin.left(), -moved.x()), 0.0));
        if (drag->edges & Qt::TopEdge)
            rect.setTop(std::max(snap(origin.top(), moved.y()), 0.0));
        if (drag->edges & Qt::BottomEdge)
            rect.setBottom(snap(origin.bottom(), moved.y()));
        draft.editObjects([&](Object& object) { object.rect = rect.normalized(); }, gesture);
    }
}

void Canvas::showCursorFor(const QPointF& point)
{
    if (const Qt::Edges edges = handleAt(point))
        setCursor(cursorFor(edges));
    else if (bandEdgeAt(point) >= 0)
        setCursor(Qt::SplitVCursor);
    else
        unsetCursor();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const QPointF step = directionOf(event->key()) * gridFor(*event);
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)
        selectNeighbour(event->key() == Qt::Key_PageDown ? 1 : -1);
    else if (step.isNull() || !draft.object())
        QWidget::keyPressEvent(event);
    else if (event->modifiers() & Qt::ShiftModifier)
        draft.editObjects([&](Object& object) { object.rect.adjust(0, 0, step.x(), step.y()); }, "resize");
    else
        draft.editObjects([&](Object& object) { object.rect.translate(step); }, "move");
}

void Canvas::selectNeighbour(int step)
{
    // A band itself, as -1, comes before its objects.
    const auto& bands = draft.layout().bands;
    const int count = int(bands.size());
    int band = draft.bandIndex();
    int object = (draft.object() ? draft.selection().last() : -1) + step;
    if (object < -1 || object >= std::ssize(bands[band].objects)) {
        band = (band + step + count) % count;
        object = step > 0 ? -1 : int(bands[band].objects.size()) - 1;
    }
    draft.select(band, object < 0 ? QList<int>() : QList{object});
}

} // namespace report
