#pragma once

#include "ui/grid/GridModel.h"

#include <QColor>
#include <QHeaderView>
#include <QStyledItemDelegate>

class QTableView;

/// How a row stands out. An invalid colour leaves the usual one.
struct RowColours {
    QColor text = {};
    QColor background = {};
};

namespace grid {

inline constexpr int lineHeight = 26;
inline constexpr int cellPadding = 7;

/// Paints one cell. Numbers and dates keep their left-to-right order; a text that is cut shows whole as a tip.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& cell) override;

    std::function<RowColours(const db::Row&)> rowColours;
    TextMatch highlighted;

private:
    const GridModel& model;
};

/// The strip before the rows, with their numbers and tick boxes. It never scrolls sideways.
class Gutter : public QHeaderView {
public:
    Gutter(const GridModel& model, QWidget* parent);

    QSize sizeHint() const override;

    bool showsNumbers = false;
    bool showsTicks = false;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int line) const override;

private:
    const GridModel& rows;
};

/// The captions over the columns. Its height is fixed and the view measures the columns itself, so it never measures
/// its captions for a size that nobody reads: Qt's header does, with the style sheet, at each restyle and resize.
class Header : public QHeaderView {
public:
    explicit Header(QWidget* parent);

    QSize sizeHint() const override;
};

/// The line of counts and sums, each under its column.
class Footer : public QWidget {
public:
    Footer(const GridModel& model, const QTableView& view, QWidget* parent);

    void recalculate();
    QString text(int column) const { return texts.value(column); }

    int frozenColumns = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GridModel& model;
    const QTableView& view;
    QStringList texts;
};

} // namespace grid
