#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "donors/records/Names.h"

/// What the box screens offer in their lists, and their keys. Each list is a key and its text, ready for a combo.
namespace TGholakLib {

/// Active or not.
Sql CreateGholakTypesList();
/// The active streets that have an emptying agent.
Sql CreateStreetsList();
/// The active streets of one emptying agent; of all of them for 0.
Sql CreateMamorStreetList(Id MamorId);
/// The schedules that a placement can have: not the entry that names one-off receipts.
Sql CreateTakhliehTypesList();
/// The active emptying agents.
Sql CreateMamorList();
/// The emptying agents, active or not.
Sql CreateAllMamorList();
/// Family first.
Sql CreateUserList();
/// Name first.
Sql CreateVosoolUserList();
/// Newest first.
Sql CreateMatnList();
Sql CreateGholakGhabzStateList();
Sql CreateGholakStateList();
Sql CreateGhabzTypesList();
Sql CreateHazfTypeList();
/// The periods of one type of receipt; none for 0.
db::Table CreateGhabzDoreh(Id GhabzTypeId);

/// The smallest and the largest value of a column; NULL for an empty table.
Value FirstRow(const QString& Table, const QString& Field);
Value LastRow(const QString& Table, const QString& Field);

/// The next keys. They stay free only within the transaction, so there must be one.
Id NewGholakPersonId();
Id NewGholakRequestId();
/// It has two digits from the start, since it ends the keys of the type's boxes.
Id newGholakTypeId();

} // namespace TGholakLib

namespace names {

inline constexpr NameOf emptyingSchedule{"GholakTakhliehType", "GholakTakhliehTypeId", "GholakTakhliehTypeName"};

} // namespace names

namespace TLib {

/// Adds a change of state to the history of a box request. Throws: it belongs in the transaction of that change.
void SetGhRequestChange(Id GholakRequestId, int BeforeState, int AfterState, Id MamorId);

} // namespace TLib
