#include "ui/patterns/CodeList.h"

#include "db/Edits.h"
#include "db/RequireRow.h"

namespace {

GridSpec gridOf(const CodeListSpec& spec)
{
    GridColumns columns;
    if (!spec.key.caption.isEmpty())
        columns.push_back(col::number(spec.key.column, spec.key.caption));
    columns.push_back(col::text(spec.name.column, spec.name.caption));
    return {.columns = columns + spec.columns,
            .key = spec.key.column,
            .ticks = spec.ticks,
            .search = spec.search ? GridSearch::Filter : GridSearch::None,
            .searched = {spec.name.column},
            .sortable = spec.sortable};
}

db::Columns given(const std::function<db::Columns()>& columns)
{
    return columns ? columns() : db::Columns();
}

} // namespace

CodeList::CodeList(Form* form, CodeListSpec given)
    : ListEditor(form, given.names, given.keys, given.texts), grid(form, gridOf(given)),
      name(form, given.name.column, fieldCaption(given.name.caption),
           {.check = given.name.check, .required = true, .length = given.name.length}),
      spec(std::move(given))
{
    addField(name);
    grid.onEnter(editAction);
    if (spec.master)
        spec.master->onCurrentChange([this] { load(); });
    else
        form->onOpened([this] { load(); });
}

void CodeList::load()
{
    const QString prefix = spec.table + '.';
    const Sql select = spec.select.isEmpty() ? Sql("SELECT * FROM " + spec.table) : spec.select;
    const Sql order = spec.order.isEmpty() ? Sql(prefix + spec.key.column) : spec.order;
    if (spec.master && spec.master->isEmpty())
        return grid.clear();
    const Sql ofMaster = spec.master ? equals(prefix + spec.masterColumn, spec.master->currentKey()) : Sql();
    const Sql rows("? WHERE ? ORDER BY ?", select, allOf({spec.where, ofMaster}), order);
    grid.load(spec.readsWhole.tables ? rows.readingWhole(spec.readsWhole.tables, spec.readsWhole.reason) : rows);
}

void CodeList::locate(Id key)
{
    // The search may hide the row that was just saved.
    if (!grid.locate(key)) {
        grid.search({});
        grid.locate(key);
    }
}

void CodeList::setBrowsing(bool browsing)
{
    grid.setEnabled(browsing);
    if (spec.master)
        spec.master->setEnabled(browsing);
}

Sql CodeList::keyIs(const db::Row& row) const
{
    return equals(spec.key.column, row[spec.key.column]);
}

Id CodeList::insert(const db::Columns& columns)
{
    const Id key = spec.newKey ? spec.newKey() : TLib::NewMaxKey(spec.key.column, spec.table);
    db::Columns own{{spec.key.column, key}};
    if (spec.master)
        own.emplace_back(spec.masterColumn, spec.master->currentKey());
    db::insert(spec.table, own + columns + given(spec.onInsert) + given(spec.onSave));
    return key;
}

Id CodeList::update(const db::Row& row, const db::Columns& columns)
{
    db::updateEdits({spec.table, spec.key.column, row[spec.key.column]},
                    {db::valuesIn(row, columns), columns, fieldNames()}, given(spec.onSave));
    return row.number(spec.key.column);
}

void CodeList::remove(const db::Row& row)
{
    db::requireUnused(spec.usedBy, row[spec.key.column]);
    db::requireRow(db::remove(spec.table, keyIs(row)));
}

CodeListForm::CodeListForm(const CodeListSpec& spec) : Form(spec.caption), list(this, spec)
{
    setDialogSize(520, 500);
    setContent(ui::Column{ui::Grow(list.item()), ui::Buttons{returnAction(spec.back)}});
}
