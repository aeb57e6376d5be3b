#pragma once

#include "db/Sql.h"

/// Choosing donors for a batch. Conditions are on `Person`.
namespace selection {

/// An expression: all that the donor has given.
inline const QString totalGiven =
    "(SELECT COALESCE(SUM(Amount), 0) FROM PersonAcc WHERE PersonAcc.PersonId = Person.PersonId)";

/// The donors with the names behind their keys, and `totalGiven` as `SumAmount`. An export has no titles, so the
/// columns come in the order of the list on the screen.
Sql donorList(const Sql& where);

/// The donor has a row in the link `table` that meets `match` for at least `least` different values of `key`.
Sql linked(const QString& table, const QString& key, const Sql& match, int least);

/// Sets or clears `Selected`, the mark that all users share. Throws.
void mark(const Sql& where, bool marked);
void mark(const std::vector<Id>& donors, bool marked);

/// Without a stamp or a log, unlike an edit of the donor.
Outcome setFlag(Id donor, const QString& column, bool value);

/// Writes 0 for NULL in the flags of the one-off, subscription and box lines.
Outcome settleLineFlags();

} // namespace selection
