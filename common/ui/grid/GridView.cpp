#include "ui/grid/GridView.h"

#include "ui/Overlays.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QHash>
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
constexpr int headerPadding = 4;

/// Room for the usual value, so that the columns do not jump between an empty list and a filled one.
int usualCharacters(GridColumn::Kind kind)
{
    return kind == GridColumn::Kind::Number || kind == GridColumn::Kind::Decimal ? 5 : 9;
}

/// The width of the caption broken at its best space into two lines.
int foldedWidth(const QFontMetrics& metrics, const QString& caption)
{
    int narrowest = metrics.horizontalAdvance(caption);
    for (qsizetype space = caption.indexOf(' '); space > 0; space = caption.indexOf(' ', space + 1))
        narrowest = std::min(narrowest, std::max(metrics.horizontalAdvance(caption.left(space)),
                                                 metrics.horizontalAdvance(caption.mid(space + 1))));
    return narrowest;
}

int sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

/// Only a grid that freezes columns has the pane for them: each pane is some twenty widgets, which its page styles.
View::View(GridModel& model, QWidget* parent, int frozenColumns)
    : QTableView(parent), painter(new CellPainter(model, this)), gutter(new Gutter(model, this)), rows(model),
      frozen(frozenColumns > 0 ? new QTableView(this) : nullptr), progress(new QLabel(this)),
      frozenColumns(frozenColumns)
{
    setVerticalHeader(gutter);
    for (QTableView* pane : panes())
        setUp(*pane);

    if (frozen) {
        frozen->setSelectionModel(selectionModel());
        frozen->setFocusProxy(this);
        frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen->setAutoScroll(false);
        frozen->verticalHeader()->hide();
        frozen->raise();
        connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen->verticalScrollBar(), &QScrollBar::setValue);
        connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    }
    progress->setProperty("role", "toast");
    progress->hide();

    for (QTableView* pane : panes()) {
        connect(pane->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            widthsAreUsers |= !spreading && QGuiApplication::mouseButtons() != Qt::NoButton;
            for (QTableView* each : panes())
                each->setColumnWidth(column, width);
            if (!spreading)
                updateGeometries();
        });
    }
}

void View::setUp(QTableView& pane)
{
    pane.setHorizontalHeader(new Header(&pane));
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
    pane.horizontalHeader()->setTextElideMode(Qt::ElideNone);
    pane.horizontalHeader()->setFixedHeight(lineHeight + headerPadding);
}

void View::setHeaderLines(int lines)
{
    const int height = lineHeight + headerPadding + (lines - 1) * fontMetrics().lineSpacing();
    for (QTableView* pane : panes())
        pane->horizontalHeader()->setFixedHeight(height);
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
    for (auto* widths : {&naturalWidths, &foldedWidths, &naturalLeast, &foldedLeast})
        widths->clear();
    // Shaping a text is the dear part, and lists repeat their names and places.
    QHash<QString, int> advances;
    const auto advanceOf = [&](const QString& text) {
        const auto known = advances.constFind(text);
        return known != advances.cend() ? *known : *advances.insert(text, metrics.horizontalAdvance(text));
    };
    for (int place = 0; place < rows.columnCount(); ++place) {
        const GridColumn& column = rows.columns()[place];
        int width = digit * (column.characters > 0 ? column.characters : usualCharacters(column.kind));
        const int usual = width;
        // Half from each end: keys and amounts tend to grow towards one of them.
        const int sample = column.characters > 0 ? 0 : std::min(rows.rowCount(), measuredRows);
        for (int i = 0; i < sample && width < widestColumn; ++i) {
            const int line = i % 2 ? rows.rowCount() - 1 - i / 2 : i / 2;
            const int spare = column.kind == GridColumn::Kind::Text ? 0 : digit;
            width = std::max(width, std::min(advanceOf(rows.textAt(line, place)) + spare, widestColumn));
        }
        const int footing = footer.fontMetrics().horizontalAdvance(footer.text(place));
        const bool freeText = column.kind == GridColumn::Kind::Text && column.characters == 0;
        const int least = std::max(freeText ? usual : width, footing) + 2 * cellPadding + 3;
        width = std::max(width, footing) + 2 * cellPadding + 3;
        const int mark = (column.sortable ? sortMarkWidth : digit) + 2 * cellPadding + 3;
        const int caption = metrics.horizontalAdvance(column.caption) + mark;
        const int folded = foldedWidth(metrics, column.caption) + mark;
        naturalWidths.push_back(std::max(width, caption));
        foldedWidths.push_back(std::max(width, folded));
        naturalLeast.push_back(std::max(least, caption));
        foldedLeast.push_back(std::max(least, folded));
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
    return sum(naturalWidths);
}

/// Columns that fit side by side only with their captions on two lines fold them. Spare room goes to the texts, in
/// proportion, and to all columns when none is a text; where that would leave a wide gap, no column grows past twice
/// its width or the widest column, so that a short list does not stretch one text across the page.
void View::spreadColumns()
{
    if (int(naturalWidths.size()) != rows.columnCount())
        return;
    const bool fold = naturalWidth() > viewport()->width() && sum(foldedWidths) <= viewport()->width();
    std::vector<int> widths = fold ? foldedWidths : naturalWidths;
    setHeaderLines(fold ? 2 : 1);
    narrowTexts(widths, fold ? foldedLeast : naturalLeast);

    const auto isText = [](const GridColumn& column) { return column.kind == GridColumn::Kind::Text; };
    const bool anyText = std::ranges::any_of(rows.columns(), isText);
    const auto claim = [&](int place) { return !anyText || isText(rows.columns()[place]) ? widths[place] : 0; };

    const int spare = std::max(0, viewport()->width() - sum(widths));
    int claims = 0;
    for (int place = 0; place < rows.columnCount(); ++place)
        claims += claim(place);
    const auto shares = [&](bool limited) {
        std::vector<int> each;
        for (int place = 0, left = spare, unclaimed = claims; place < rows.columnCount(); ++place) {
            const int limit = limited ? std::max(widths[place], widestColumn - widths[place]) : left;
            each.push_back(unclaimed > 0 ? std::min(left * claim(place) / unclaimed, limit) : 0);
            left -= each.back();
            unclaimed -= claim(place);
        }
        return each;
    };
    // A narrow gap would look forgotten: the columns close it.
    std::vector<int> grown = shares(true);
    if (spare - sum(grown) < widestColumn)
        grown = shares(false);

    // The panes' geometries follow once, not after each column.
    bool changed = false;
    {
        const QScopedValueRollback ours(spreading, true);
        for (int place = 0; place < rows.columnCount(); ++place) {
            changed |= columnWidth(place) != widths[place] + grown[place];
            setColumnWidth(place, widths[place] + grown[place]);
        }
    }
    if (changed)
        updateGeometries();
}

/// Long free texts, a comment for instance, are cut to make room, in proportion to what each has beyond its usual
/// width, so that the figures beside them stay in sight; the cut texts show whole in their tooltips. Where the list
/// would scroll sideways all the same, the texts keep their room: cut names would only add to the scrolling.
void View::narrowTexts(std::vector<int>& widths, const std::vector<int>& least) const
{
    const int over = sum(widths) - viewport()->width();
    int spare = 0;
    for (int place = 0; place < rows.columnCount(); ++place)
        spare += widths[place] - least[place];
    if (over <= 0 || spare < over)
        return;
    for (int place = 0, left = over, unclaimed = spare; place < rows.columnCount(); ++place) {
        const int own = widths[place] - least[place];
        const int cut = unclaimed > 0 ? left * own / unclaimed : 0;
        widths[place] -= cut;
        left -= cut;
        unclaimed -= own;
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
    for (QTableView* pane : panes())
        pane->viewport()->update();
    gutter->viewport()->update();
}

/// Until the view is polished, where it comes to rest, it places nothing: its bars would be polished where it stands,
/// and styled again at each move of the grid into the page.
void View::updateGeometries()
{
    if (!testAttribute(Qt::WA_WState_Polished)) {
        geometriesWait = true;
        return;
    }
    QTableView::updateGeometries();
    int width = 0;
    for (int column = 0; column < std::min(frozenColumns, rows.columnCount()); ++column)
        width += columnWidth(column);
    const QRect room = viewport()->geometry();
    width = std::min(width, room.width());
    if (frozen)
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

bool View::event(QEvent* event)
{
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Polish && std::exchange(geometriesWait, false))
        updateGeometries();
    return handled;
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
