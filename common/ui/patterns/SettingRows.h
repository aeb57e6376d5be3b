#pragma once

#include "db/SettingsTable.h"
#include "ui/fields/FieldSet.h"

/// Fields that each show a row of a table of settings: the one that the field's column names. A save writes only the
/// settings that its clerk changed, and refuses, naming the field, one that another computer changed meanwhile.
class SettingRows {
public:
    SettingRows(db::SettingsTable table, FieldSet fields) : table(std::move(table)), fields(std::move(fields)) {}

    /// Shows the stored settings. A setting without a row empties its field.
    void load() const;
    /// The fields as they were loaded, beside what they hold now.
    db::Edit edit() const { return fields.edit(); }
    /// Within an operation: writes what `db::editsSince` gives of `edit`, as text, a flag as "1" or "0". Throws.
    void save(const db::Edit& edit) const;
    void save() const { save(edit()); }

private:
    /// The settings as the fields show them: a column for each field, NULL for a setting without a row.
    db::Row read() const;

    db::SettingsTable table;
    FieldSet fields;
};
