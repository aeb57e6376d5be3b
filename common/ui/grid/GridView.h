#pragma once

#include "ui/grid/GridPainting.h"

#include <QTableView>

class QLabel;

namespace grid {

/// The rows on screen: their widths, the frozen columns and what stands there when there are none.
class View : public QTableView {
public:
    View(GridModel& model, QWidget* parent, int frozenColumns);

    /// The view itself and, lying over it, the one that holds the frozen columns.
    QList<QTableView*> panes() { return frozen ? QList<QTableView*>{this, frozen} : QList<QTableView*>{this}; }
    void setPlaceholder(const QString& text);
    /// Paints the text over the rows at once, while a long read holds up the events. An empty text removes it.
    void showProgress(const QString& text);
    /// Takes the widths from the captions, the first rows and the footer, unless the user has set them.
    void measureColumns(const Footer& footer);
    void showSorting();
    void repaintRows();
    void updateGeometries() override;

    int currentLine() const { return currentIndex().row(); }
    /// The nearest line that exists.
    void setCurrentLine(int line);

    void scrollTo(const QModelIndex& cell, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    CellPainter* const painter;
    Gutter* const gutter;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUp(QTableView& pane);
    void spreadColumns();
    void narrowTexts(std::vector<int>& widths, const std::vector<int>& least) const;
    void setHeaderLines(int lines);
    void widenDialog();
    int naturalWidth() const;

    GridModel& rows;
    QTableView* const frozen;
    QLabel* const progress;
    const int frozenColumns;
    QString placeholder;
    std::vector<int> naturalWidths;
    /// The same with each caption on two lines, for when the columns do not fit side by side.
    std::vector<int> foldedWidths;
    /// The same without the rows' free texts, which give up their room before the figures scroll out of sight.
    std::vector<int> naturalLeast;
    std::vector<int> foldedLeast;
    bool hadRows = false;
    bool spreading = false;
    bool widthsAreUsers = false;
    bool geometriesWait = false;
};

} // namespace grid
