#include "ui/patterns/DeleteAction.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "ui/patterns/ListEditor.h"
#include "ui/patterns/ListForm.h"

Action& deleteAction(Form& form, Grid& grid, const ActionSpec& spec, std::function<void(const db::Row&)> remove)
{
    return rowAction(form, grid, spec, [&form, remove](const db::Row& row) {
        const EditorTexts texts;
        if (!confirm(texts.question))
            return;
        try {
            Transaction transaction;
            remove(row);
            transaction.commit();
            form.info().success(texts.deleted);
        } catch (const std::exception& error) {
            form.info().failure(TLib::ErrorRecorder(error, form.caption(), CannotDeleteText));
        }
    });
}
