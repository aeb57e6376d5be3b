#pragma once

#include "db/Edits.h"

/// The projects (`vo_Projeh`), and what each volunteer has done in them (`vo_VolunteerProjeh`). The writes throw.
namespace projects {

Sql list();
db::Row read(Id project);
/// Stores a project as a new one for 0, and answers its key. Of the project `edited` it writes only what the edit
/// changed, and refuses what another computer has changed meanwhile.
Id save(Id edited, const db::Edit& edit);
void remove(Id project);

/// A row for each project of the volunteer, with its name and dates and the names of the activity and the quality.
Sql historyOf(Id donor);
db::Row readWork(Id donor, Id project);
/// Stores his work as a new row for 0, or in the place of that on the project `edited` as `save` does. The edit
/// names the project.
void saveWork(Id donor, Id edited, const db::Edit& edit);
void removeWork(Id donor, Id project);

} // namespace projects
