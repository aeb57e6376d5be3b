#include "ui/patterns/ListEditor.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "ui/fields/ChoiceFields.h"

namespace {

constexpr int successShown = 2000;

} // namespace

ListEditor::ListEditor(Form* form, const EditorCommands& names, const EditorCommands& keys, EditorTexts texts)
    : form(form), newAction(form->action({names.add, "جدید", keys.add, "list-add"}, [this] { begin({}); })),
      editAction(form->action({names.edit, "ویرایش", keys.edit, "document-edit"}, [this] { begin(current()); })),
      deleteAction(
          form->action({names.remove, "حذف", keys.remove, "edit-delete", Tone::Danger}, [this] { deleteCurrent(); })),
      saveAction(form->action({names.save, "ذخیره", keys.save, "document-save", Tone::Main}, [this] { save(); })),
      cancelAction(form->action({names.cancel, "انصراف", keys.cancel, "dialog-cancel"}, [this] { setEditing(false); })),
      texts(std::move(texts))
{
    newAction.enabledWhen([this] { return !editing && mayAdd(); });
    tools = {newAction, onRow(editAction), onRow(deleteAction)};
    for (Action* action : {&saveAction, &cancelAction})
        action->enabledWhen([this] { return editing; });
}

Action& ListEditor::onRow(Action& action)
{
    return action.enabledWhen([this] { return !editing && current(); });
}

Action& ListEditor::addTool(const ActionSpec& spec, std::function<void(const db::Row&)> work)
{
    Action& action = onRow(form->action(spec, [this, work] {
        work(current());
        if (form->isOpen())
            reload();
    }));
    tools.emplace_back(action);
    return action;
}

ui::Item ListEditor::item(const ui::Items& moreTools)
{
    tools.insert(tools.end(), moreTools.begin(), moreTools.end());
    ui::Items column;
    for (Field* field : entry)
        column.emplace_back(*field);
    column.push_back(ui::Row{ui::Stretch(), saveAction, cancelAction});
    if (!dynamic_cast<MemoField*>(entry.back()))
        entry.back()->onEnter([this] { saveAction.trigger(); });

    entryPanel = ui::Group({}, ui::Column(column)).widget();
    const ui::Column whole{ui::Toolbar(tools), ui::Grow(list()), entryPanel};
    entryPanel->hide();
    return whole;
}

void ListEditor::begin(const db::Row& row)
{
    if (row && !mayEdit(row))
        return;
    edited = row;
    prepareEntry(row);
    FieldSet(entry).load(row);
    for (Field* field : entry) {
        if (auto* choice = dynamic_cast<ChoiceField*>(field); choice && !row)
            choice->selectFirst();
    }
    setEditing(true);
    entering.run();
}

void ListEditor::setEditing(bool on)
{
    editing = on;
    // The focus moves before its widget is hidden or disabled, or Qt would choose where it goes.
    if (on) {
        entryPanel->show();
        entry.front()->focus();
        setBrowsing(false);
    } else {
        setBrowsing(true);
        list().setFocus();
        entryPanel->hide();
    }
    form->refreshActions();
}

bool ListEditor::completeEntry()
{
    const bool complete = FieldSet(entry).check();
    if (!complete)
        form->info().failure(texts.invalid);
    return complete;
}

void ListEditor::save()
{
    if (!completeEntry())
        return;

    const FieldSet fields(entry);
    Id key = 0;
    const auto store = [&] { key = edited ? update(edited, fields.columns()) : insert(fields.columns()); };
    if (!write(store, QString(entry.front()->caption()).remove(':').trimmed(), texts.saveFailed))
        return;
    setEditing(false);
    reload();
    locate(key);
    form->info().success(texts.saved, successShown);
    changed.run();
}

void ListEditor::deleteCurrent()
{
    const db::Row row = current();
    if (!mayDelete(row) || (!texts.question.isEmpty() && !confirm(texts.question)))
        return;
    const bool deleted = write([&] { remove(row); }, CannotDeleteText, texts.deleteFailed);
    reload();
    if (!deleted)
        return;
    if (texts.deletedInBox)
        inform(texts.deleted);
    else
        form->info().success(texts.deleted, successShown);
    changed.run();
}

bool ListEditor::write(const ui::Handler& work, const QString& subject, const QString& heading)
{
    try {
        Transaction transaction;
        work();
        transaction.commit();
        return true;
    } catch (const std::exception& error) {
        const QString text = TLib::ErrorRecorder(error, form->caption(), subject);
        if (heading.isEmpty())
            form->info().failure(text);
        else
            showError(heading + '\n' + text);
        return false;
    }
}
