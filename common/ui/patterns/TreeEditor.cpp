#include "ui/patterns/TreeEditor.h"

#include "db/Edits.h"
#include "db/RequireRow.h"

TreeEditor::TreeEditor(Form* form, const TreeEditorSpec& spec)
    : ListEditor(form, spec.names, spec.keys, spec.texts), view(form, spec.tree),
      name(form, spec.tree.name, spec.nameCaption, {.required = true, .length = spec.nameLength}),
      parent(form, "ParentId", "والد", {}, {.required = true})
{
    addField(name);
    addField(parent);
    form->onOpened([this] { reload(); });
}

void TreeEditor::prepareEntry(const db::Row& row)
{
    std::vector<Choice> choices = tree.choices("|", row.number(tree.key));
    choices.insert(choices.begin(), {0, QString("0: ") + "بدون والد"});
    parent.setChoices(choices);
}

/// Another computer may have changed the tree since the list was filled.
void TreeEditor::requireParent(Id moved) const
{
    if (parent.id() != 0 && std::ranges::count(tree.depthFirst(moved).numbers(tree.key), parent.id()) == 0)
        throw Refusal("اطلاعات ورودی به صورت صحیح کامل نشده است");
}

Id TreeEditor::insert(const db::Columns& columns)
{
    requireParent(0);
    const qint64 siblings = db::count(tree.table, equals("ParentId", parent.id()));
    return db::insertNumbered(tree.table, tree.key, columns + db::Columns{{"SortId", siblings + 1}});
}

Id TreeEditor::update(const db::Row& row, const db::Columns& columns)
{
    const Id key = row.number(tree.key);
    requireParent(key);
    db::updateEdits({tree.table, tree.key, key}, {db::valuesIn(row, columns), columns, fieldNames()});
    return key;
}

void TreeEditor::remove(const db::Row& row)
{
    db::requireUnused({tree.table + ".ParentId"}, row[tree.key]);
    db::requireRow(db::remove(tree.table, equals(tree.key, row[tree.key])));
}

TreeEditorForm::TreeEditorForm(const TreeEditorSpec& spec) : Form(spec.caption), editor(this, spec)
{
    setDialogSize(520, 560);
    setContent(ui::Column{ui::Grow(editor.item()), ui::Buttons{returnAction()}});
}
