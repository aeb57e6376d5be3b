#pragma once

#include "db/Database.h"

/// The table `YadAvari`. A reminder is pending while `Active` is 1, whatever its date.
namespace reminders {

Sql types();
/// The kinds of record that a reminder can be about.
Sql recordKinds();

/// With `AccTypeName`, `YadAvariTypeName` and the addressee's `UserFullName`.
Sql list(const Sql& where);
/// Those that wait for one user or for all, with the donor's `Name`, `Family` and `Mobile`.
db::Table pendingFor(Id user);

/// Enters a pending one.
Outcome add(const db::Columns& columns);
Outcome setPending(Id reminder, bool pending);

} // namespace reminders
