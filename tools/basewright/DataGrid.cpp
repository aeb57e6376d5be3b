#include "basewright/DataGrid.h"

#include "core/Prompts.h"
#include "shared/ToolWindow.h"

#include <QLineEdit>
#include <set>

namespace basewright {
namespace {

Value shownValue(const Value& value)
{
    return value.kind() == Value::Kind::Bytes ? QString("(%1 bytes)").arg(value.bytes().size()) : value;
}

/// By its place, since a query may give two columns one name.
GridColumn columnOf(const db::Table& rows, int place)
{
    std::set<Value::Kind> kinds;
    for (int row = 0; row < rows.size(); ++row)
        kinds.insert(rows.kind(row, place));
    kinds.erase(Value::Kind::Null);

    const QString& name = rows.columns()[place];
    const bool holdsNumbers = !kinds.empty() && *kinds.rbegin() <= Value::Kind::Real;
    const GridColumn column = !holdsNumbers                       ? col::text(name, name)
                              : kinds.contains(Value::Kind::Real) ? col::decimal(name, name).sum()
                                                                  : col::number(name, name).sum();
    return column.from([place](const db::Row& row) { return shownValue(row.at(place)); });
}

} // namespace

DataGrid::DataGrid(Form& form)
    : form(form), grid(new Grid(&form, {.rowNumbers = true, .search = GridSearch::Filter, .name = "Data"})),
      filterRow(new CellStrip(*grid, "Filter")), editor(new CellStrip(*grid, "Editor"))
{
    filterRow->showAboveTitles();
}

ui::Item DataGrid::layout()
{
    ui::Items navigator = movingButtons();
    navigator.push_back(ui::Separator());
    std::ranges::copy(editingButtons(), std::back_inserter(navigator));
    return ui::Column{ui::Toolbar(navigator), grid};
}

ui::Items DataGrid::movingButtons()
{
    const auto button = [this](const QString& name, const QString& caption, const QString& icon, auto target) {
        Action& action = form.action({name, caption, "", icon}, [=, this] { grid->setCurrentLine(target()); });
        return ui::Item(action.enabledWhen([this] { return !grid->isEmpty() && !edited; }));
    };
    return {button("FirstRow", "اول", "go-top", [] { return 0; }),
            button("PreviousRow", "قبلی", "go-up", [this] { return grid->currentLine() - 1; }),
            button("NextRow", "بعدی", "go-down", [this] { return grid->currentLine() + 1; }),
            button("LastRow", "آخر", "go-bottom", [this] { return grid->size() - 1; })};
}

ui::Items DataGrid::editingButtons()
{
    const auto mayAdd = [this] { return data && data->isEditable() && !edited; };
    const auto mayChange = [=, this] { return mayAdd() && !grid->isEmpty(); };
    const auto editing = [this] { return isEditing(); };

    Action& insert = form.action({"InsertRow", "جدید", "", "list-add"}, [this] { beginEditing({}, grid->size()); });
    Action& erase = form.action({"DeleteRow", "حذف"}, [this] { remove(); });
    Action& edit =
        form.action({"EditRow", "ویرایش", "F2"}, [this] { beginEditing(grid->current(), grid->currentLine()); });
    grid->onInsert(insert).onDelete(erase).onEnter(edit);
    return {insert.enabledWhen(mayAdd),
            erase.enabledWhen(mayChange),
            edit.enabledWhen(mayChange),
            form.action({"SaveRow", "ذخیره", "Enter"}, [this] { save(); }).enabledWhen(editing).setScope(editor),
            form.action({"CancelRow", "انصراف", "Esc"}, [this] { endEditing(); }).enabledWhen(editing).setScope(editor),
            form.action({"RefreshRows", "بازخوانی"}, [this] { refresh(); }).enabledWhen([this] {
                return data && !edited;
            })};
}

void DataGrid::open(const QString& query)
{
    close();
    data.emplace(query);

    GridColumns columns;
    for (int place = 0; place < data->rows().columns().size(); ++place)
        columns.push_back(columnOf(data->rows(), place));
    grid->setColumns(columns);
    filterRow->rebuild();
    for (QLineEdit* box : filterRow->boxes()) {
        box->setPlaceholderText("فیلتر");
        QObject::connect(box, &QLineEdit::textChanged, grid, [this] { ui::guarded([this] { grid->reload(); }); });
    }
    grid->load([this] { return filteredRows(); });
}

void DataGrid::close()
{
    edited.reset();
    editor->uncover();
    grid->setColumns({});
    filterRow->rebuild();
    data.reset();
}

db::Table DataGrid::filteredRows() const
{
    db::Table rows = data->rows();
    for (int place = 0; place < filterRow->boxes().size(); ++place) {
        if (const TextMatch match(filterRow->boxes()[place]->text()); !match.isEmpty())
            rows = rows.filtered([&](const db::Row& row) { return match.isIn(shownValue(row.at(place)).text()); });
    }
    return rows;
}

void DataGrid::beginEditing(const db::Row& row, int line)
{
    edited = row;
    editor->rebuild();
    for (int place = 0; QLineEdit * box : editor->boxes()) {
        box->setText(shownValue(row.at(place++)).text());
        box->home(false);
    }
    editor->cover(line);
    editor->boxes().first()->setFocus(Qt::TabFocusReason);
}

void DataGrid::endEditing()
{
    edited.reset();
    editor->uncover();
    grid->setFocus();
}

void DataGrid::save()
{
    DataSet::Changes changes;
    for (int place = 0; const QLineEdit* box : editor->boxes()) {
        if (box->text() != shownValue(edited->at(place)).text())
            changes[data->rows().columns()[place]] = box->text();
        ++place;
    }
    if (!tool::attempt("ردیف ذخیره نشد.", [&] { *edited ? data->update(*edited, changes) : data->insert(changes); }))
        return;
    endEditing();
    refresh();
}

void DataGrid::remove()
{
    if (confirm("آیا از حذف مطمئن هستید؟") && tool::attempt("ردیف حذف نشد.", [this] { data->remove(grid->current()); }))
        refresh();
}

void DataGrid::refresh()
{
    if (tool::attempt("", [this] { data->refresh(); }))
        grid->reload();
}

} // namespace basewright
