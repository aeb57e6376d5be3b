#include "ui/grid/Grid.h"

#include "core/Text.h"
#include "db/Connection.h"
#include "ui/Action.h"
#include "ui/Layout.h"
#include "ui/Theme.h"
#include "ui/grid/GridView.h"

#include <QtWidgets>

namespace {

/// Names each row by its key and, where a join repeats the key, by which repetition it is.
QStringList identitiesOf(const db::Table& rows, const QString& key)
{
    QStringList identities = rows.columnIndex(key) >= 0 ? rows.texts(key) : QStringList();
    QHash<QString, int> seen;
    for (QString& identity : identities) {
        if (const int earlier = seen[identity]++)
            identity += '\n' + QString::number(earlier);
    }
    return identities;
}

/// Made before the view that it holds, so that the view's many parts are styled once, in their place.
QFrame* newFrame(QWidget* grid)
{
    auto* frame = new QFrame(grid);
    frame->setProperty("role", "grid");
    return frame;
}

GridColumns takeColumns(GridSpec& spec)
{
    for (GridColumn& column : spec.columns)
        column.sortable = column.sortable && spec.sortable;
    return std::move(spec.columns);
}

} // namespace

Grid::Grid(QWidget* parent, GridSpec given)
    : QWidget(parent), spec(std::move(given)), model(new GridModel(takeColumns(spec), this)),
      view(new grid::View(*model, newFrame(this), spec.frozen)),
      footer(new grid::Footer(*model, *view, view->parentWidget()))
{
    setObjectName(spec.name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(view);
    view->gutter->showsTicks = spec.ticks;
    view->gutter->showsNumbers = spec.rowNumbers;
    view->gutter->setVisible(spec.ticks || spec.rowNumbers);
    view->painter->rowColours = spec.colours;
    footer->frozenColumns = spec.frozen;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(theme::tight);
    column->addWidget(layOutFrame(), 1);
    column->addWidget(newSearchPanel());

    for (QWidget* part : {static_cast<QWidget*>(view), view->gutter->viewport()})
        part->installEventFilter(this);
    for (QTableView* pane : view->panes()) {
        pane->viewport()->installEventFilter(this);
        connect(pane->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int column) { ui::guarded([&] { titleClicked(column); }); });
    }
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!rearranging)
            currentChanged.run();
    });
    clear();
}

/// The view still reports while it is taken apart, and by then the hooks would be gone.
Grid::~Grid()
{
    view->selectionModel()->disconnect(this);
    delete footer;
    delete view;
}

/// The view, its footer and, below both, the bar that scrolls them sideways.
QWidget* Grid::layOutFrame()
{
    QWidget* const frame = view->parentWidget();
    auto* bar = new QScrollBar(Qt::Horizontal, frame);
    QScrollBar* const inner = view->horizontalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, bar, [=](int least, int most) {
        bar->setRange(least, most);
        bar->setPageStep(inner->pageStep());
        bar->setVisible(most > least);
    });
    connect(inner, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    connect(bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    connect(inner, &QScrollBar::valueChanged, footer, qOverload<>(&QWidget::update));
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, footer, qOverload<>(&QWidget::update));

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(view, 1);
    column->addWidget(footer);
    column->addWidget(bar);
    bar->hide();
    return frame;
}

void Grid::load(const Sql& statement)
{
    load([this, statement] { return read(statement); });
}

void Grid::load(Source given)
{
    const db::Table rows = given();
    source = std::move(given);
    take(rows, {});
    view->setCurrentLine(0);
    rowsWereChanged();
}

void Grid::setRows(const db::Table& rows)
{
    load([rows] { return rows; });
}

void Grid::clear()
{
    setRows(db::Table());
}

void Grid::reload()
{
    const db::Table rows = source();
    const QStringList before = identitiesOf(model->table(), keyColumn());
    const std::vector<int> ticked = tickStore ? std::vector<int>() : model->tickedInTurn();
    const int currentIndex = current().index();
    const int line = view->currentLine();
    const int scrolled = view->verticalScrollBar()->value();

    take(rows, model->sorting());

    QHash<QString, int> indexes;
    for (const QString& identity : identitiesOf(rows, keyColumn()))
        indexes.insert(identity, int(indexes.size()));
    const auto indexNow = [&](int index) { return before.isEmpty() ? -1 : indexes.value(before.value(index), -1); };
    for (const int index : ticked) {
        if (indexNow(index) >= 0)
            model->setTicked(indexNow(index), true);
    }
    const int lineNow = model->lineOf(indexNow(currentIndex));
    view->verticalScrollBar()->setValue(scrolled);
    view->setCurrentLine(lineNow >= 0 ? lineNow : line);
    rowsWereChanged();
}

void Grid::setColumns(GridColumns columns)
{
    model->setColumns(std::move(columns));
    clear();
}

db::Table Grid::read(const Sql& statement)
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto done = qScopeGuard([this] {
        QGuiApplication::restoreOverrideCursor();
        view->showProgress({});
    });
    return db::connection().query(statement, [this](int rows) {
        view->showProgress("در حال خواندن… " + (rows > 0 ? TLib::StringToPrice(rows) : QString()));
    });
}

/// Leaves the hooks silent until rowsWereChanged().
void Grid::take(const db::Table& rows, GridModel::Sort sort)
{
    model->setTable(rows, sort);
    rearranging = true;
    for (int index = 0; tickStore && index < rows.size(); ++index)
        model->setTicked(index, rows[index].flag(tickColumn));
    view->updateGeometries();
}

void Grid::rowsWereChanged()
{
    rearranging = false;
    footer->recalculate();
    footer->setVisible(std::ranges::any_of(
        columns(), [](const GridColumn& column) { return column.footerKind != GridColumn::Footer::None; }));
    view->setPlaceholder(model->table().isEmpty() ? spec.emptyText : "موردی با این عبارت پیدا نشد");
    view->measureColumns(*footer);
    view->showSorting();
    rowsChanged.run();
    ticksChanged.run();
    currentChanged.run();
}

db::Row Grid::current() const
{
    return model->rowAt(view->currentLine());
}

QString Grid::keyColumn() const
{
    return spec.key.isEmpty() && !columns().empty() ? columns().front().name : spec.key;
}

bool Grid::locate(const Value& key)
{
    const QString column = keyColumn();
    const auto& shown = model->shown();
    const auto found = std::ranges::find_if(shown, [&](int index) { return model->table()[index][column] == key; });
    if (found != shown.end())
        setCurrentLine(int(found - shown.begin()));
    return found != shown.end();
}

int Grid::currentLine() const
{
    return view->currentLine();
}

void Grid::setCurrentLine(int line)
{
    view->setCurrentLine(line);
}

db::Table Grid::picked(const std::vector<int>& indexes) const
{
    db::Table rows = model->table().pick(indexes);
    for (const GridColumn& column : columns()) {
        if (column.compute && rows.columnIndex(column.name) < 0)
            rows = rows.withColumn(column.name, column.compute);
    }
    return rows;
}

db::Table Grid::shownRows() const
{
    return picked(model->shown());
}

db::Table Grid::tickedRows() const
{
    return picked(model->tickedInSortOrder());
}

db::Table Grid::tickedRowsInTurn() const
{
    // Stored ticks were set by anybody at any time, and have no turn.
    return tickStore ? tickedRows() : picked(model->tickedInTurn());
}

db::Table Grid::inWords(db::Table rows) const
{
    const db::Table stored = rows;
    for (const GridColumn& column : columns()) {
        if (column.compute && model->table().columnIndex(column.name) >= 0)
            rows =
                rows.withColumn(column.name, [&](const db::Row& row) { return column.compute(stored[row.index()]); });
    }
    return rows;
}

int Grid::placeOf(const QString& name) const
{
    const auto found = std::ranges::find(columns(), name, &GridColumn::name);
    if (found == columns().end())
        throw std::logic_error("The grid has no column " + name.toStdString());
    return int(found - columns().begin());
}

QString Grid::textAt(int line, const QString& column) const
{
    return line >= 0 && line < size() ? model->textAt(line, placeOf(column)) : QString();
}

QString Grid::footerText(const QString& column) const
{
    return footer->text(placeOf(column));
}

Action& Grid::needsRow(Action& action)
{
    onRowsChange([&action] { action.refresh(); });
    return action.enabledWhen([this] { return !isEmpty(); });
}

QLabel* Grid::newCountLabel(const QString& prefix)
{
    QLabel* const label = ui::newLabel(prefix + QString::number(size()), ui::TextRole::Caption);
    label->setObjectName("NoLabel");
    onRowsChange([=, this] { label->setText(prefix + QString::number(size())); });
    return label;
}

QLabel* Grid::newTickedLabel(const QString& prefix)
{
    QLabel* const label = ui::newLabel(prefix + QString::number(tickedCount()), ui::TextRole::Caption);
    label->setObjectName("SelectLabel");
    onTicksChange([=, this] { label->setText(prefix + QString::number(tickedCount())); });
    return label;
}
