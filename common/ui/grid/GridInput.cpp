// What the user does to a grid: sorting, searching, ticking, and the keys and clicks that lead to actions.

#include "core/Prompts.h"
#include "ui/Action.h"
#include "ui/Layout.h"
#include "ui/Theme.h"
#include "ui/grid/Grid.h"
#include "ui/grid/GridView.h"

#include <QtWidgets>

namespace {

/// Above this many rows the search waits for a pause in the typing.
constexpr int instantSearchRows = 10'000;
constexpr int typingPause = 300;

} // namespace

void Grid::titleClicked(int column)
{
    view->showSorting(); // The header has already turned its mark by itself.
    if (!spec.sortable)
        return;
    if (!columns()[column].sortable)
        return warn("!!!امكان مرتب سازي بر اساس اين فيلد وجود ندارد");
    const GridModel::Sort now = model->sorting();
    const bool reverse = now.column == column && now.order == Qt::AscendingOrder;
    sortLines({column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder});
}

void Grid::sortBy(const QString& column, Qt::SortOrder order)
{
    sortLines({placeOf(column), order});
}

/// The rows and the current one stay the same, so the footers, the widths and the hooks are left alone.
void Grid::sortLines(GridModel::Sort sort)
{
    const QScopedValueRollback quietly(rearranging, true);
    const int index = current().index();
    model->sortBy(sort);
    view->updateGeometries();
    view->setCurrentLine(model->lineOf(index));
    view->showSorting();
}

QWidget* Grid::newSearchPanel()
{
    searchBox = new QLineEdit;
    searchBox->setObjectName(spec.name + "Search");
    searchBox->setClearButtonEnabled(true);
    searchBox->setFixedWidth(240);
    searchBox->installEventFilter(this);

    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    const auto apply = [this] { ui::guarded([this] { applySearch(); }); };
    connect(pause, &QTimer::timeout, this, apply);
    connect(searchBox, &QLineEdit::textChanged, this, [=, this] {
        if (model->table().size() > instantSearchRows && searchBox->hasFocus())
            pause->start(typingPause);
        else
            apply();
    });

    const QString caption = spec.searched.isEmpty() ? "جستجو در لیست :" : "جستجو :";
    searchPanel = ui::Row{ui::Text(caption, ui::TextRole::Caption), searchBox, ui::Stretch()}.widget();
    if (spec.search == GridSearch::None)
        searchPanel->hide();
    return searchPanel;
}

QWidget* Grid::takeSearchPanel()
{
    layout()->removeWidget(searchPanel);
    searchPanel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return searchPanel;
}

void Grid::search(const QString& text)
{
    searchBox->setText(text);
}

void Grid::applySearch()
{
    const TextMatch match(searchBox->text());
    if (spec.search == GridSearch::Filter) {
        const int index = current().index();
        model->narrow(match, spec.searched);
        rearranging = true;
        view->updateGeometries();
        view->setCurrentLine(model->lineOf(index));
        return rowsWereChanged();
    }
    view->painter->highlighted = match;
    view->repaintRows();
    if (!match.isEmpty())
        findNext(0, 1);
}

/// Goes round the list once, starting at line `from`.
void Grid::findNext(int from, int step)
{
    for (int tried = 0; tried < size(); ++tried) {
        const int line = (from + tried * step + size()) % size();
        if (model->holds(model->shown()[line], view->painter->highlighted, spec.searched))
            return setCurrentLine(line);
    }
}

bool Grid::searchKeyPressed(const QKeyEvent& event)
{
    const int step = event.key() == Qt::Key_Down ? 1 : event.key() == Qt::Key_Up ? -1 : 0;
    if (step != 0 && !view->painter->highlighted.isEmpty())
        findNext(view->currentLine() + step, step);
    else if (step > 0)
        setFocus();
    return step != 0;
}

void Grid::storeTicks(const QString& column, std::function<void(const db::Table&, bool)> store)
{
    tickColumn = column;
    tickStore = std::move(store);
}

void Grid::setTicks(std::vector<int> indexes, bool ticked)
{
    std::erase_if(indexes, [&](int index) { return model->isTicked(index) == ticked; });
    if (indexes.empty())
        return;
    if (tickStore)
        tickStore(model->table().pick(indexes), ticked);
    for (const int index : indexes)
        model->setTicked(index, ticked);
    view->repaintRows();
    ticksChanged.run();
}

void Grid::tickAll()
{
    setTicks(model->shown(), true);
}

void Grid::untickAll()
{
    setTicks(model->tickedInSortOrder(), false);
}

void Grid::tickLine(int line, bool ticked)
{
    if (const db::Row row = model->rowAt(line))
        setTicks({row.index()}, ticked);
}

void Grid::toggleLine(int line)
{
    if (const db::Row row = model->rowAt(line))
        setTicks({row.index()}, !model->isTicked(row.index()));
}

void Grid::tickRange(int from, int to)
{
    std::vector<int> indexes;
    const int step = to < from ? -1 : 1;
    for (int line = from; line != to + step; line += step) {
        if (const db::Row row = model->rowAt(line))
            indexes.push_back(row.index());
    }
    setTicks(indexes, true);
}

Grid& Grid::onEnter(Action& action)
{
    keyActions[Qt::Key_Return] = keyActions[Qt::Key_Enter] = &action;
    return *this;
}

Grid& Grid::onInsert(Action& action)
{
    keyActions[Qt::Key_Insert] = &action;
    return *this;
}

Grid& Grid::onDelete(Action& action)
{
    keyActions[Qt::Key_Delete] = &action;
    return *this;
}

Grid& Grid::setPopup(QWidget* menuButton)
{
    menuButton->setParent(this);
    menuButton->hide();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, menuButton,
            [menuButton] { menuButton->findChild<QMenu*>()->popup(QCursor::pos()); });
    return *this;
}

bool Grid::keyPressed(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int line = view->currentLine();

    if (!modifiers && keyActions.contains(key)) {
        if (line >= 0 || key == Qt::Key_Insert)
            keyActions[key]->trigger();
    } else if (event.matches(QKeySequence::Find)) {
        searchPanel->show();
        searchBox->setFocus();
        searchBox->selectAll();
    } else if (spec.ticks && key == Qt::Key_Space) {
        toggleLine(line);
    } else if (spec.ticks && event.matches(QKeySequence::SelectAll)) {
        tickAll();
    } else if (spec.ticks && modifiers == Qt::ShiftModifier && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        setCurrentLine(line + (key == Qt::Key_Down ? 1 : -1));
        tickRange(line, view->currentLine());
    } else {
        return false;
    }
    return true;
}

bool Grid::clicked(const QMouseEvent& event, bool onGutter)
{
    const int line = view->rowAt(event.pos().y());
    const bool ticking = onGutter || event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool opening = event.type() == QEvent::MouseButtonDblClick && keyActions.contains(Qt::Key_Return);
    if (line < 0 || event.button() != Qt::LeftButton || !(ticking || opening))
        return false;

    const int before = view->currentLine();
    setFocus();
    setCurrentLine(line);
    if (!ticking)
        keyActions[Qt::Key_Return]->trigger();
    else if (spec.ticks && event.modifiers() & Qt::ShiftModifier)
        tickRange(before, line);
    else if (spec.ticks)
        toggleLine(line);
    return true;
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    bool taken = true;
    if (event->type() == QEvent::KeyPress && (watched == searchBox || watched == view)) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        ui::guarded([&] { taken = watched == view ? keyPressed(key) : searchKeyPressed(key); });
        return taken;
    }
    const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!click || watched == searchBox || watched == view)
        return false;
    ui::guarded([&] { taken = clicked(*static_cast<QMouseEvent*>(event), watched == view->gutter->viewport()); });
    return taken;
}
