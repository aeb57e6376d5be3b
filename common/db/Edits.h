#pragma once

#include "db/Database.h"

#include <map>

/// A form is filled from a row, and its user changes some of its fields while other computers may change the row
/// too. Its save writes only what its user changed, and never a field that someone else has changed since the form
/// was filled: that would undo their work unseen.
namespace db {

/// What the fields are called on the forms, by column, for the refusal. A column without a name is "a field".
using FieldNames = std::map<QString, QString>;

/// What a form's save asks of a stored row.
struct Edit {
    Columns shown;   ///< The fields as the form was filled; a column that is not here counts as changed.
    Columns entered; ///< As they are now.
    FieldNames names;
    /// What the form showed beside its fields and its save relies on, such as a receipt's state. A save that would
    /// write something is refused when the row no longer holds one of them, as for a field changed on both sides.
    Columns reliedOn = {};
};

/// Of `edit.entered`, what the form has changed and the row, stored now as `current`, does not yet hold. Throws a
/// `Refusal` that names every field that its user and another computer have both changed, to different values, and
/// when there is something to write, each of `edit.reliedOn` that the row no longer holds; then nothing may be
/// written.
Columns editsSince(const Row& current, const Edit& edit);
/// The same for a record that keeps the row as it read it, or the missing row for a new one: then all of `entered`.
Columns editsSince(const Row& loaded, const Row& current, const Columns& entered, const FieldNames& names);

/// Of `edit.entered`, what differs from the fields as the form was filled.
Columns changedIn(const Edit& edit);
/// The refusal of a save that would undo what another computer changed in `columns` since the form was filled.
Refusal overwriteRefusal(const QStringList& columns, const FieldNames& names);

/// Those of `columns` that `row` holds, with the values that it holds.
Columns valuesIn(const Row& row, const Columns& columns);
/// Those of `columns` that `row` does not hold.
Columns unlike(const Row& row, const Columns& columns);

/// A stored row that a form edits.
struct EditedRow {
    QString table;
    QString keyColumn;
    Value key;
    QString gone = "این ردیف دیگر وجود ندارد."; ///< The refusal when it has been deleted.
};

/// Within an operation: writes to the row what `editsSince` gives, with `alongside` when that is anything. Answers
/// the edits.
Columns updateEdits(const EditedRow& row, const Edit& edit, const Columns& alongside = {});

} // namespace db
