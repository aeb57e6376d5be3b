#pragma once

#include "report/windows/designer/Draft.h"

#include <QWidget>

namespace report {

QString captionOf(BandKind kind);

/// The designer's page: the bands under each other, each below a strip with its name.
///
/// The mouse selects (with Ctrl or Shift, several), moves, resizes by the handles, and drags a band's lower edge.
/// Arrows move, and with Shift resize; Page Up and Page Down walk through the objects. All of it keeps to a grid of
/// one millimetre, or of a tenth while Ctrl is held.
class Canvas : public QWidget {
public:
    explicit Canvas(Draft& draft);

    void zoomBy(int steps);
    void fitWidth(int pixels);
    /// Where a rectangle of a band is shown, in pixels.
    QRectF shown(int band, const QRectF& rect) const;

    ui::Hook doubleClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Handle {
        QPointF centre;
        Qt::Edges edges;
    };
    struct Drag {
        enum Kind { Move, Resize, BandHeight };
        Kind kind;
        QPointF start;
        /// Of the selected object, or of the band, when the drag began.
        QRectF origin;
        Qt::Edges edges = {};
        bool begun = false;
    };

    void refresh();
    /// Millimetres from the top of the sheet to a band, or to the end for the index after the last.
    double topOf(int band) const;
    QRectF bandRect(int band) const;
    std::vector<Handle> handles() const;

    Qt::Edges handleAt(const QPointF& point) const;
    int bandAt(const QPointF& point) const;
    int bandEdgeAt(const QPointF& point) const;
    int objectAt(int band, const QPointF& point) const;

    void pick(int band, int object, bool adding);
    void dragTo(const QPointF& point, double grid);
    void showCursorFor(const QPointF& point);
    void selectNeighbour(int step);

    void paintBand(QPainter& painter, int band) const;
    /// The data band's frame, across the strips of the bands within it.
    void paintFrame(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;

    Draft& draft;
    /// Pixels to the millimetre.
    double scale = 4;
    std::optional<Drag> drag;
};

} // namespace report
