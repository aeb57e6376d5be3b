#include "frame/screens/users/TypedKey.h"

#include "core/Prompts.h"
#include "db/Database.h"

#include <QLineEdit>

void refuseDuplicates(Field& field, const ui::Condition& isTaken, const QString& message)
{
    field.addRule([=] { return !isTaken(); });
    field.onLeave([=, &field] {
        if (field.isEmpty() || !isTaken())
            return;
        showError(message);
        field.focus();
    });
}

void offerTypedKey(NumberField& field, const QString& table, const Id& edited, const QString& duplicateMessage,
                   const std::function<Id()>& proposed)
{
    field.lineEdit()->setPlaceholderText("با Insert");
    field.onKey("Insert",
                [=, &field] { field.changeTo(proposed ? proposed() : db::proposedKey(table, field.column())); });
    field.addRule([&field] { return field.number() > 0; });
    refuseDuplicates(
        field,
        [=, &field, &edited] {
            return field.number() != edited && TLib::CheckExistValue(field.column(), table, field.value());
        },
        duplicateMessage);
}
