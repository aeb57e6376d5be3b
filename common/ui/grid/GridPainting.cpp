#include "ui/grid/GridPainting.h"

#include "core/Text.h"
#include "ui/Theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>

namespace grid {
namespace {

constexpr int tickBoxWidth = 26;
constexpr QColor band{0xea, 0xef, 0xf4};
constexpr QColor tickedTint{0xff, 0xf8, 0xe1};
constexpr QColor matchTint{0xff, 0xe9, 0x9e};

/// A text with no letter of its own, such as a telephone number with a dash, must not be turned round.
Qt::LayoutDirection directionOf(const QString& text)
{
    const bool hasLetter = std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
    return hasLetter && text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void drawText(QPainter& painter, const QRect& cell, const QString& text, const GridColumn& column)
{
    const QRect room = cell.adjusted(cellPadding, 0, -cellPadding, 0);
    const Qt::Alignment side = column.isCentred() ? Qt::AlignHCenter : Qt::AlignRight | Qt::AlignAbsolute;
    painter.setLayoutDirection(directionOf(text));
    painter.drawText(room, side | Qt::AlignVCenter, theme::oneLine(painter.fontMetrics(), text, room.width()));
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    const db::Row row = model.rowAt(cell.row());
    const QString text = model.textAt(cell.row(), cell.column());
    const RowColours own = rowColours ? rowColours(row) : RowColours();

    QColor background = cell.row() % 2 ? theme::stripe : theme::surface;
    if (!highlighted.isEmpty() && highlighted.isIn(text))
        background = matchTint;
    else if (option.state & QStyle::State_Selected)
        background = theme::accentTint;
    else if (model.isTicked(row.index()))
        background = tickedTint;
    else if (own.background.isValid())
        background = own.background;

    painter->save();
    painter->fillRect(option.rect, background);
    painter->setPen(!(option.state & QStyle::State_Enabled) ? theme::muted
                    : own.text.isValid()                    ? own.text
                                                            : theme::text);
    drawText(*painter, option.rect, text, model.columns()[cell.column()]);
    painter->restore();
}

bool CellPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& cell)
{
    const QString text = cell.data().toString();
    const bool cut = option.fontMetrics.horizontalAdvance(text) > option.rect.width() - 2 * cellPadding;
    QToolTip::showText(event->globalPos(),
                       cut ? "<p dir=rtl>" + isolatedRuns(text).toHtmlEscaped() + "</p>" : QString(), view);
    return true;
}

Header::Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
}

QSize Header::sizeHint() const
{
    if (minimumHeight() != maximumHeight())
        return QHeaderView::sizeHint();
    return {length(), maximumHeight()};
}

Gutter::Gutter(const GridModel& model, QWidget* parent) : QHeaderView(Qt::Vertical, parent), rows(model) {}

QSize Gutter::sizeHint() const
{
    const int digits = fontMetrics().horizontalAdvance(QString::number(std::max(rows.rowCount(), 10)));
    return {(showsTicks ? tickBoxWidth : 0) + (showsNumbers ? digits + 2 * cellPadding + 2 : 0), lineHeight};
}

void Gutter::paintSection(QPainter* painter, const QRect& rect, int line) const
{
    painter->fillRect(rect, band);
    painter->fillRect(rect.adjusted(0, rect.height() - 1, 0, 0), theme::line);
    QRect rest = rect;
    if (showsTicks) {
        QStyleOption box;
        box.rect = rect.adjusted(rect.width() - tickBoxWidth, 0, 0, 0);
        box.state = QStyle::State_Enabled | (rows.isTicked(rows.shown()[line]) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
        rest.setRight(box.rect.left());
    }
    if (showsNumbers) {
        painter->setPen(theme::muted);
        painter->drawText(rest, Qt::AlignCenter, QString::number(line + 1));
    }
}

Footer::Footer(const GridModel& model, const QTableView& view, QWidget* parent)
    : QWidget(parent), model(model), view(view)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setFixedHeight(lineHeight + 2);
}

void Footer::recalculate()
{
    texts.clear();
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.footerText(column);
    update();
}

void Footer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), band);
    painter.setPen(theme::text);

    const QRect rows = view.viewport()->geometry();
    painter.setClipRect(rows.left(), 0, rows.width(), height());
    // The frozen columns come last, and so cover what has scrolled under them.
    for (int column = int(std::min<qsizetype>(texts.size(), model.columnCount())); column-- > 0;) {
        const int scrolled = column < frozenColumns ? 0 : view.horizontalHeader()->offset();
        const int right = rows.right() - view.horizontalHeader()->sectionPosition(column) + scrolled;
        const QRect cell(QPoint(right - view.columnWidth(column) + 1, 0), QPoint(right, height()));
        painter.fillRect(cell, band);
        drawText(painter, cell, texts[column], model.columns()[column]);
    }
    painter.setClipping(false);
    painter.fillRect(0, 0, width(), 1, theme::line);
}

} // namespace grid
