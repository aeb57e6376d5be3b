#pragma once

#include "db/Sql.h"

/// Choosing donors for a batch. Conditions are on `Person`.
namespace selection {

/// An expression: all that the donor has given.
inline const QString totalGiven =
    "(SELECT COALESCE(SUM(Amount), 0) FROM PersonAcc WHERE PersonAcc.PersonId = Person.PersonId)";

/// The donors with the names behind their keys, and `totalGiven` as `SumAmount`.
Sql donorList(const Sql& where);

/// The donor has a row in the link `table` that meets `match` for at least `least` different values of `key`.
Sql linked(const QString& table, const QString& key, const Sql& match, int least);

/// Sets or clears `Selected`, the mark that all users share. Throws.
void mark(const Sql& where, bool marked);
void mark(const std::vector<Id>& donors, bool marked);

/// Writes 0 for NULL in the flags of the one-off, subscription and box lines.
Outcome settleLineFlags();

} // namespace selection
