#pragma once

#include "db/Database.h"

#include <map>

/// A form is filled from a row, and its user changes some of its fields while other computers may change the row
/// too. Its save writes only what its user changed, and never a field that someone else has changed since the form
/// was filled: that would undo their work unseen.
namespace db {

/// What the fields are called on the forms, by column, for the refusal. A column without a name is "a field".
using FieldNames = std::map<QString, QString>;

/// Of `edited`, what a form filled from `loaded` has changed and the row, stored now as `current`, does not yet
/// hold. Throws a `Refusal` that names every field that its user and another computer have both changed, to
/// different values; then nothing may be written.
Columns editsSince(const Row& loaded, const Row& current, const Columns& edited, const FieldNames& names);

/// Those of `columns` that `row` does not hold.
Columns unlike(const Row& row, const Columns& columns);

/// Within an operation: writes to the row of `table` whose `keyColumn` is `loaded`'s what `editsSince` gives.
/// Refused with `gone` when the row has been deleted. Answers what it wrote.
Columns updateEdits(const QString& table, const QString& keyColumn, const Row& loaded, const Columns& edited,
                    const FieldNames& names, const QString& gone = "این ردیف دیگر وجود ندارد.");

} // namespace db
