#pragma once

#include "db/Sql.h"
#include "ui/Handler.h"
#include "ui/grid/GridPainting.h"

#include <QWidget>
#include <map>

class Action;
class QLabel;
class QLineEdit;

namespace grid {
class View;
}

/// The search panel under a grid, where the search line of an operations page stands. Ctrl+F brings it up on a grid
/// that has none.
enum class GridSearch {
    None,
    Filter,    ///< Shows only the rows that hold the text.
    Highlight, ///< Marks the cells that hold it; Down and Up go from one such row to the next.
};

struct GridSpec {
    GridColumns columns;
    QString key = {};   ///< Tells the rows apart when they are read again. Left empty, it is the first column.
    bool ticks = false; ///< A tick box before each row: a click, Space, Ctrl+click, Shift with a click or an arrow.
    bool rowNumbers = false;
    int frozen = 0; ///< So many columns stay in view.
    GridSearch search = GridSearch::None;
    QStringList searched = {}; ///< The columns that the search panel looks at; all, if left empty.
    bool sortable = true;
    /// Asked on every paint, so it must not read the database.
    std::function<RowColours(const db::Row&)> colours = {};
    QString emptyText = "موردی برای نمایش وجود ندارد";
    QString name = "Grid";
};

/// A read-only list of rows, held in memory.
class Grid : public QWidget {
public:
    using Source = std::function<db::Table()>;

    Grid(QWidget* parent, GridSpec spec);
    ~Grid() override;

    /// A new result: in the statement's order, with the first row current and none ticked.
    void load(const Sql& statement);
    void load(Source source);
    void setRows(const db::Table& rows);
    void clear();
    /// Reads the last result again, keeping the sort, the current row and the ticks.
    void reload();
    /// Empties the grid and gives it other columns.
    void setColumns(GridColumns columns);

    const GridColumns& columns() const { return model->columns(); }
    /// The number of rows shown.
    int size() const { return model->rowCount(); }
    bool isEmpty() const { return size() == 0; }
    /// The missing row when the grid is empty.
    db::Row current() const;
    /// 0 when the grid is empty.
    Id currentKey() const { return current().number(keyColumn()); }
    QString keyColumn() const;
    /// Makes the row with that key current, if it is shown.
    bool locate(const Value& key);
    /// Counted among the rows as they are shown; -1 when the grid is empty.
    int currentLine() const;
    void setCurrentLine(int line);

    /// The rows in the order shown, with every column of the statement and the computed ones.
    db::Table shownRows() const;
    /// The same for the ticked rows: for a print or an export.
    db::Table tickedRows() const;
    /// The ticked rows in the order in which they were ticked: for a batch.
    db::Table tickedRowsInTurn() const;
    /// Such rows with the flags in words too, so that each of columns() is found under its name as it is shown.
    db::Table inWords(db::Table rows) const;

    int tickedCount() const { return model->tickedCount(); }
    void tickAll();
    void untickAll();
    void tickLine(int line, bool ticked = true);
    /// For ticks that live in the database: a flag column gives them at each read, and `store` is told of every row
    /// that is ticked or unticked afterwards. If it throws, the ticks stay as they were.
    void storeTicks(const QString& column, std::function<void(const db::Table& rows, bool ticked)> store);

    void sortBy(const QString& column, Qt::SortOrder order = Qt::AscendingOrder);
    /// As if typed into the search panel.
    void search(const QString& text);
    /// Takes the search panel out from under the grid, for a page that has a line of its own for it.
    QWidget* takeSearchPanel();
    QString textAt(int line, const QString& column) const;
    QString footerText(const QString& column) const;

    /// What Enter and a double click on a row, Insert, and Delete on a row trigger.
    Grid& onEnter(Action& action);
    Grid& onInsert(Action& action);
    Grid& onDelete(Action& action);
    /// The menu of the right mouse button; give it `ui::Menu(...).widget()`.
    Grid& setPopup(QWidget* menuButton);
    /// Keeps the action enabled only while there is a current row.
    Action& needsRow(Action& action);

    /// Runs when another row becomes current, and after every read.
    void onCurrentChange(ui::Handler handler) { currentChanged.add(std::move(handler)); }
    void onRowsChange(ui::Handler handler) { rowsChanged.add(std::move(handler)); }
    void onTicksChange(ui::Handler handler) { ticksChanged.add(std::move(handler)); }

    /// Labels that follow the grid, for the layout.
    QLabel* newCountLabel(const QString& prefix = "تعداد : ");
    QLabel* newTickedLabel(const QString& prefix = "انتخاب شده : ");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* newSearchPanel();
    QWidget* layOutFrame();
    db::Table read(const Sql& statement);
    void take(const db::Table& rows, GridModel::Sort sort);
    void rowsWereChanged();
    db::Table picked(const std::vector<int>& indexes) const;
    int placeOf(const QString& column) const;

    void titleClicked(int column);
    void sortLines(GridModel::Sort sort);
    void applySearch();
    void findNext(int from, int step);
    void setTicks(std::vector<int> indexes, bool ticked);
    void tickRange(int from, int to);
    void toggleLine(int line);
    bool keyPressed(const QKeyEvent& event);
    bool searchKeyPressed(const QKeyEvent& event);
    bool clicked(const QMouseEvent& event, bool onGutter);

    GridSpec spec;
    GridModel* model;
    grid::View* view;
    grid::Footer* footer;
    QLineEdit* searchBox = nullptr;
    QWidget* searchPanel = nullptr;
    Source source;
    std::map<int, Action*> keyActions;
    QString tickColumn;
    std::function<void(const db::Table&, bool)> tickStore;
    ui::Hook currentChanged;
    ui::Hook rowsChanged;
    ui::Hook ticksChanged;
    bool rearranging = false;
};
