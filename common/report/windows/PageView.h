#pragma once

#include "report/Document.h"
#include "ui/Handler.h"

#include <QAbstractScrollArea>

#include <map>

namespace report {

/// What surrounds a sheet of paper on the screen.
inline constexpr QColor deskColor{0xd5, 0xdb, 0xe1};

/// The pages of a document under each other. Only those in view are painted and kept.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(Document document);

    /// The page in view, from 0.
    int page() const { return page_; }
    void showPage(int page);

    /// 1 is the size of the paper.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomBy(int steps);
    void fitWidth();
    void fitPage();

    std::vector<int> paintedPages() const;

    /// The page or the zoom has changed.
    ui::Hook changed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize sheetSize() const;
    /// From the top of one page to the top of the next.
    int pitch() const;
    void updateScrollBars();
    QImage render(int page) const;

    Document document;
    int page_ = 0;
    double zoom_ = 1;
    std::map<int, QImage> painted;
};

} // namespace report
