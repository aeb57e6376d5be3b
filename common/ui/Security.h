#pragma once

#include "core/Types.h"
#include "ui/Handler.h"

class Action;
class Form;

namespace TLib {

/// Whether the group may open the form. After a login, nobody, group 0, opens only the forms that every line shares.
bool SecureFormShow(const Form& form, Id GroupUserId);
/// Vetoes the form's actions that are denied to the group; to nobody after a login, all that are secured.
void SecureForm(Form& form, Id GroupUserId);
/// The stricter rule of the main window: of its secured actions, only those allowed to the group work.
/// Group 0, nobody, has none.
void SecureMenu(Form& mainForm, Id GroupUserId);

} // namespace TLib

namespace ui {

/// What the program does when the user whom it follows has changed on another computer: `changed` shows his names
/// and his group's menu again, `removed` goes back to the login. The main window gives them; without them the kit
/// only forgets a removed user and closes his dialogs.
struct SessionReactions {
    Handler changed;
    Handler removed;
};
void reactToSession(SessionReactions reactions);

/// Reads the user who has logged in as he stands, when a screen opens and when a command runs. Moved to another
/// group, he has that group's rights in every open screen. Removed, he stores nothing more: he is told why, his
/// dialogs close, the program goes back to its login, and the answer is false.
bool userStands();

/// Whether the action may run for the user and his group as they stand.
bool admits(const Action& action);

} // namespace ui

/// Brings the tables `Form` and `Action` up to date with the catalogue: a grouping node for each line, a row for
/// each screen and for each of its secured actions. Rows keep their keys, and so their permissions.
/// It makes every form once, so it is for the permission editor rather than for the start.
void updatePermissionCatalogue();
