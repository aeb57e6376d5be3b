#pragma once

#include "core/Types.h"

class Form;

namespace TLib {

/// Whether the group may open the form.
bool SecureFormShow(const Form& form, Id GroupUserId);
/// Vetoes the form's actions that are denied to the group.
void SecureForm(Form& form, Id GroupUserId);
/// The stricter rule of the main window: of its secured actions, only those allowed to the group work.
/// Group 0, nobody, has none.
void SecureMenu(Form& mainForm, Id GroupUserId);

} // namespace TLib

/// Brings the tables `Form` and `Action` up to date with the catalogue: a grouping node for each line, a row for
/// each screen and for each of its secured actions. Rows keep their keys, and so their permissions.
/// It makes every form once, so it is for the permission editor rather than for the start.
void updatePermissionCatalogue();
