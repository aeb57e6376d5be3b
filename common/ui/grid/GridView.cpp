#include "ui/grid/GridView.h"

#include "ui/Overlays.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <numeric>

namespace grid {
namespace {

constexpr int measuredRows = 60;
constexpr int widestColumn = 300;
constexpr int sortMarkWidth = 14;

/// Room for the usual value, so that the columns do not jump between an empty list and a filled one.
int usualCharacters(GridColumn::Kind kind)
{
    return kind == GridColumn::Kind::Number || kind == GridColumn::Kind::Decimal ? 5 : 9;
}

} // namespace

View::View(GridModel& model)
    : painter(new CellPainter(model, this)), gutter(new Gutter(model, this)), rows(model), frozen(new QTableView(this)),
      progress(new QLabel(this))
{
    setVerticalHeader(gutter);
    for (QTableView* pane : panes())
        setUp(*pane);

    frozen->setSelectionModel(selectionModel());
    frozen->setFocusProxy(this);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setAutoScroll(false);
    frozen->verticalHeader()->hide();
    frozen->hide();
    progress->setProperty("role", "toast");
    progress->hide();

    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    for (QTableView* pane : panes()) {
        connect(pane->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            widthsAreUsers |= !spreading && QGuiApplication::mouseButtons() != Qt::NoButton;
            for (QTableView* each : panes())
                each->setColumnWidth(column, width);
            updateGeometries();
        });
    }
}

void View::setUp(QTableView& pane)
{
    pane.setModel(&rows);
    pane.setItemDelegate(painter);
    pane.setSelectionBehavior(SelectRows);
    pane.setSelectionMode(SingleSelection);
    pane.setTabKeyNavigation(false);
    pane.setCornerButtonEnabled(false);
    pane.setHorizontalScrollMode(ScrollPerPixel);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.verticalHeader()->setMinimumSectionSize(lineHeight);
    pane.verticalHeader()->setDefaultSectionSize(lineHeight);
    pane.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pane.horizontalHeader()->setHighlightSections(false);
    pane.horizontalHeader()->setMinimumSectionSize(lineHeight);
    pane.horizontalHeader()->setFixedHeight(lineHeight + 4);
}

void View::freeze(int columns)
{
    frozenColumns = columns;
    frozen->setVisible(columns > 0);
    frozen->raise();
    updateGeometries();
}

void View::setPlaceholder(const QString& text)
{
    placeholder = text;
    viewport()->update();
}

void View::showProgress(const QString& text)
{
    progress->setText(text);
    progress->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    progress->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, progress->sizeHint(), rect()));
    progress->raise();
    ui::keepPainting();
}

void View::measureColumns(const Footer& footer)
{
    if (widthsAreUsers && int(naturalWidths.size()) == rows.columnCount())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int digit = metrics.horizontalAdvance('0');
    naturalWidths.clear();
    for (int place = 0; place < rows.columnCount(); ++place) {
        const GridColumn& column = rows.columns()[place];
        int width = digit * (column.characters > 0 ? column.characters : usualCharacters(column.kind));
        // Half from each end: keys and amounts tend to grow towards one of them.
        const int sample = column.characters > 0 ? 0 : std::min(rows.rowCount(), measuredRows);
        for (int i = 0; i < sample; ++i) {
            const int line = i % 2 ? rows.rowCount() - 1 - i / 2 : i / 2;
            const int spare = column.kind == GridColumn::Kind::Text ? 0 : digit;
            width =
                std::max(width, std::min(metrics.horizontalAdvance(rows.textAt(line, place)) + spare, widestColumn));
        }
        width = std::max({width, metrics.horizontalAdvance(column.caption) + (column.sortable ? sortMarkWidth : digit),
                          footer.fontMetrics().horizontalAdvance(footer.text(place))});
        naturalWidths.push_back(width + 2 * cellPadding + 3);
    }
    spreadColumns();
    if (rows.rowCount() > 0 && isVisible() && !std::exchange(hadRows, true))
        widenDialog();
}

/// The first rows tell how wide the columns are; a dialog then grows to show them all, as far as the display allows.
void View::widenDialog()
{
    QWidget* const dialog = window();
    const int wanted = naturalWidth() + gutter->sizeHint().width() + verticalScrollBar()->sizeHint().width();
    const int more = std::min(wanted - width(), theme::dialogRoom.width() - dialog->width());
    if (dialog->isModal() && more > 0)
        dialog->setGeometry(dialog->geometry().adjusted(-more / 2, 0, more - more / 2, 0));
}

int View::naturalWidth() const
{
    return std::accumulate(naturalWidths.begin(), naturalWidths.end(), 0);
}

/// Spare room goes to the texts, in proportion; to all columns when none is a text.
void View::spreadColumns()
{
    if (int(naturalWidths.size()) != rows.columnCount())
        return;
    const auto isText = [](const GridColumn& column) { return column.kind == GridColumn::Kind::Text; };
    const bool anyText = std::ranges::any_of(rows.columns(), isText);
    const auto claim = [&](int place) { return !anyText || isText(rows.columns()[place]) ? naturalWidths[place] : 0; };

    int spare = std::max(0, viewport()->width() - naturalWidth());
    int claims = 0;
    for (int place = 0; place < rows.columnCount(); ++place)
        claims += claim(place);

    const QScopedValueRollback ours(spreading, true);
    for (int place = 0; place < rows.columnCount(); ++place) {
        const int share = claims > 0 ? spare * claim(place) / claims : 0;
        spare -= share;
        claims -= claim(place);
        setColumnWidth(place, naturalWidths[place] + share);
    }
}

void View::showSorting()
{
    for (QTableView* pane : panes()) {
        pane->horizontalHeader()->setSortIndicatorShown(rows.sorting().column >= 0);
        pane->horizontalHeader()->setSortIndicator(rows.sorting().column, rows.sorting().order);
    }
}

void View::repaintRows()
{
    for (QWidget* part : {viewport(), frozen->viewport(), gutter->viewport()})
        part->update();
}

void View::updateGeometries()
{
    QTableView::updateGeometries();
    int width = 0;
    for (int column = 0; column < std::min(frozenColumns, rows.columnCount()); ++column)
        width += columnWidth(column);
    const QRect room = viewport()->geometry();
    width = std::min(width, room.width());
    frozen->setGeometry(room.right() + 1 - width, 0, width, rows.rowCount() > 0 ? room.bottom() + 1 : room.top());
}

void View::setCurrentLine(int line)
{
    if (rows.rowCount() > 0) {
        const QModelIndex cell = rows.index(std::clamp(line, 0, rows.rowCount() - 1), 0);
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

/// Whole rows are chosen, so moving among them never scrolls sideways.
void View::scrollTo(const QModelIndex& cell, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(cell, hint);
    horizontalScrollBar()->setValue(sideways);
}

QSize View::sizeHint() const
{
    return {std::clamp(naturalWidth() + gutter->sizeHint().width() + 16, 320, 1100), 13 * lineHeight};
}

QSize View::minimumSizeHint() const
{
    return {160, 4 * lineHeight};
}

void View::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (rows.rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(theme::muted);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder);
    }
}

void View::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (!widthsAreUsers)
        spreadColumns();
}

void View::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* const sideways = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Left:
        return sideways->setValue(sideways->value() + viewport()->width() / 6);
    case Qt::Key_Right:
        return sideways->setValue(sideways->value() - viewport()->width() / 6);
    case Qt::Key_Home:
        return setCurrentLine(0);
    case Qt::Key_End:
        return setCurrentLine(rows.rowCount() - 1);
    default:
        // Qt's own search by typing reads every row at each letter; the grid has its search panel for that.
        if (event->text().isEmpty() || event->matches(QKeySequence::Copy))
            QTableView::keyPressEvent(event);
        else
            event->ignore();
    }
}

} // namespace grid
