#include "report/windows/PageView.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace report {
namespace {

constexpr int gap = 16;
constexpr double dotsPerInch = 96;
constexpr double pixelsPerMillimetre = dotsPerInch / millimetresPerInch;
constexpr double smallestZoom = 0.25, largestZoom = 4, zoomStep = 1.25;

} // namespace

PageView::PageView(Document document) : document(std::move(document))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::showPage(int page)
{
    page = std::clamp(page, 0, document.pageCount() - 1);
    verticalScrollBar()->setValue(page * pitch());
    // The last of several small pages cannot scroll to the top.
    page_ = page;
    changed.run();
}

void PageView::setZoom(double zoom)
{
    const double position = double(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(zoom, smallestZoom, largestZoom);
    painted.clear();
    updateScrollBars();
    verticalScrollBar()->setValue(qRound(position * pitch()));
    viewport()->update();
    changed.run();
}

void PageView::zoomBy(int steps)
{
    setZoom(zoom_ * std::pow(zoomStep, steps));
}

void PageView::fitWidth()
{
    setZoom((viewport()->width() - 2 * gap - 1) / (document.paper().size.width() * pixelsPerMillimetre));
}

void PageView::fitPage()
{
    const int shown = page_;
    const QSizeF room = QSizeF(viewport()->size()).shrunkBy({gap, gap, gap, gap});
    const QSizeF paper = document.paper().size * pixelsPerMillimetre;
    setZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
    showPage(shown);
}

std::vector<int> PageView::paintedPages() const
{
    const auto pages = std::views::keys(painted);
    return {pages.begin(), pages.end()};
}

QSize PageView::sheetSize() const
{
    return (document.paper().size * pixelsPerMillimetre * zoom_).toSize();
}

int PageView::pitch() const
{
    return sheetSize().height() + gap;
}

void PageView::updateScrollBars()
{
    const QSize room = viewport()->size();
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setRange(0, document.pageCount() * pitch() + gap - room.height());
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setRange(0, sheetSize().width() + 2 * gap - room.width());
}

QImage PageView::render(int page) const
{
    QImage image = document.image(page, dotsPerInch * zoom_ * devicePixelRatio());
    image.setDevicePixelRatio(devicePixelRatio());
    return image;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect room = viewport()->rect();
    painter.fillRect(room, deskColor);

    const int scrolled = verticalScrollBar()->value();
    const int first = scrolled / pitch();
    const int last = std::min((scrolled + room.height()) / pitch(), document.pageCount() - 1);
    std::erase_if(painted, [&](const auto& entry) { return entry.first < first || entry.first > last; });

    // A sheet wider than the view starts at its right edge.
    const int spare = room.width() - sheetSize().width();
    const int left = spare >= 2 * gap ? spare / 2 : spare - gap + horizontalScrollBar()->value();
    for (int page = first; page <= last; ++page) {
        if (!painted.contains(page))
            painted[page] = render(page);
        const QRect sheet({left, gap + page * pitch() - scrolled}, sheetSize());
        painter.fillRect(sheet.adjusted(-1, -1, 1, 2), deskColor.darker(118));
        painter.drawImage(sheet.topLeft(), painted[page]);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    updateScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    const int eyeLevel = std::min(viewport()->height(), pitch()) / 2;
    page_ = std::min((verticalScrollBar()->value() + eyeLevel) / pitch(), document.pageCount() - 1);
    viewport()->update();
    changed.run();
}

} // namespace report
