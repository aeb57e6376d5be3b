#pragma once

#include "db/Database.h"

/// The projects (`vo_Projeh`), and what each volunteer has done in them (`vo_VolunteerProjeh`). The writes throw.
namespace projects {

Sql list();
db::Row read(Id project);
/// Stores a project in the place of `edited`, or as a new one for 0, and answers its key.
Id save(Id edited, const db::Columns& columns);
void remove(Id project);

/// A row for each project of the volunteer, with its name and dates and the names of the activity and the quality.
Sql historyOf(Id donor);
db::Row readWork(Id donor, Id project);
/// Stores his work in the place of that on the project `edited`, or as a new row for 0. `columns` names the project.
void saveWork(Id donor, Id edited, const db::Columns& columns);
void removeWork(Id donor, Id project);

} // namespace projects
