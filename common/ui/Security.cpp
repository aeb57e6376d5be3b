#include "ui/Security.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "db/Permissions.h"
#include "db/Session.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/Screens.h"

namespace {

constexpr Id nobody = 0;

/// Before the first login of a run, nobody may do what group 0 may, which no row denies: so the first administrator is
/// made. After it, nobody stands only when a user has logged out or been removed, and what a command still tries then
/// is tried without rights.
bool isNobodyAfterALogin(Id group)
{
    return group == nobody && LoggedInThisRun;
}

ui::SessionReactions reactions;

const QString removedUser =
    "حساب کاربری شما حذف شده یا کد آن تغییر کرده است و کاری با آن ثبت نمی شود. دوباره وارد شوید.";

bool isSecured(const Form& form)
{
    const ScreenEntry* entry = Catalogue::find(form.formName());
    return entry && entry->line != Line::Common;
}

/// Finds the row by `identity` or adds it, gives it `details`, and answers its key.
Id enterRow(const QString& table, const db::Columns& identity, const db::Columns& details)
{
    std::vector<Sql> same;
    for (const auto& [column, value] : identity)
        same.push_back(equals(column, value));
    const QString key = table + "Id";
    const db::Row row = db::queryRow(Sql("SELECT * FROM " + table + " WHERE ?", allOf(same)));
    if (!row)
        return db::insertNumbered(table, key, identity + details);
    if (std::ranges::any_of(details, [&](const auto& detail) { return row[detail.first] != detail.second; }))
        db::update(table, details, equals(key, row[key]));
    return row.number(key);
}

Id enterLine(Line line)
{
    return enterRow("Form", {{"FormName", Catalogue::nameOf(line)}},
                    {{"FormCaption", Catalogue::captionOf(line)}, {"Form", false}, {"Sort", line}});
}

void enterActions(const Form& form, Id formId)
{
    QHash<QString, Id> groups{{QString(), 0}};
    for (int sort = 0; const Action* action : form.allActions()) {
        if (!action->isSecured())
            continue;
        if (!groups.contains(action->group()))
            groups[action->group()] =
                enterRow("Action", {{"FormId", formId}, {"ActionName", ""}, {"ActionCaption", action->group()}},
                         {{"Action", false}, {"Sort", ++sort}});
        enterRow("Action", {{"FormId", formId}, {"ActionName", action->name()}},
                 {{"ActionCaption", action->caption()}, {"ParentId", groups[action->group()]}, {"Sort", ++sort}});
    }
}

void enterForm(const Form& form, const QString& caption, Id parent, int sort)
{
    enterActions(form, enterRow("Form", {{"FormName", form.formName()}},
                                {{"FormCaption", caption}, {"ParentId", parent}, {"Sort", sort}}));
}

void enterMenu(const Form& mainForm)
{
    enterForm(mainForm, "منوی اصلی", 0, 0);
}

QStringList securedActions(const Form& form)
{
    QStringList names;
    for (const Action* action : form.allActions()) {
        if (action->isSecured())
            names.append(action->name());
    }
    return names;
}

/// The rights of the group in a form that is already open: one that the group may not open keeps only the ways out.
void judgeAgain(Form& form, Id group)
{
    if (TLib::SecureFormShow(form, group))
        TLib::SecureForm(form, group);
    else
        form.denyActions(securedActions(form));
}

} // namespace

bool TLib::SecureFormShow(const Form& form, Id GroupUserId)
{
    return !isSecured(form) ||
           (!isNobodyAfterALogin(GroupUserId) && permissions::mayOpen(form.formName(), GroupUserId));
}

void TLib::SecureForm(Form& form, Id GroupUserId)
{
    if (!isSecured(form))
        return;
    form.denyActions(isNobodyAfterALogin(GroupUserId)
                         ? securedActions(form)
                         : permissions::deniedActions(form.formName(), GroupUserId).values());
}

void TLib::SecureMenu(Form& mainForm, Id GroupUserId)
{
    // Everything is closed first, so that a failure of the database leaves nothing open.
    const QStringList denied = GroupUserId == permissions::administrators ? QStringList() : securedActions(mainForm);
    mainForm.denyActions(denied);
    if (denied.isEmpty() || GroupUserId == nobody)
        return;

    // An action that is not listed yet would escape the rule.
    Transaction transaction;
    enterMenu(mainForm);
    transaction.commit();
    mainForm.denyActions(permissions::deniedMenuActions(GroupUserId).values());
}

void ui::reactToSession(SessionReactions given)
{
    reactions = std::move(given);
}

bool ui::userStands()
{
    switch (session::reread()) {
    case session::Found::Same:
        return true;
    case session::Found::Moved:
        for (Form* form : openScreens())
            judgeAgain(*form, CurrentGroupUserId);
        [[fallthrough]];
    case session::Found::Renamed:
        if (reactions.changed)
            reactions.changed();
        return true;
    case session::Found::Gone:
        warn(removedUser);
        // What the handler that is running does next, it does as nobody.
        for (Form* form : openScreens())
            judgeAgain(*form, nobody);
        closeDialogs();
        if (reactions.removed)
            reactions.removed();
        return false;
    }
    return false;
}

bool ui::admits(const Action& action)
{
    const Id judged = CurrentGroupUserId;
    if (!userStands())
        return false;
    if (action.isEnabled())
        return true;
    if (CurrentGroupUserId != judged)
        warn("گروه کاربری شما به «" + CurrentGroupName + "» تغییر کرده است و این کار برای آن بسته است.");
    return false;
}

void updatePermissionCatalogue()
{
    for (int sort = 0; const ScreenEntry* entry : Catalogue::all()) {
        if (entry->line == Line::Common)
            continue;
        const auto form = entry->make({});
        Transaction transaction;
        if (entry->name == "MainForm")
            enterMenu(*form);
        else
            enterForm(*form, form->caption(), enterLine(entry->line), ++sort);
        transaction.commit();
    }
}
