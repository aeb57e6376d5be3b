#pragma once

#include "db/Edits.h"

#include <vector>

class Field;

/// Fields that are loaded, checked and saved together: all of a form's (Form::fields()), or `{&name, &family}`.
class FieldSet {
public:
    FieldSet(std::initializer_list<Field*> fields) : fields(fields) {}
    explicit FieldSet(std::vector<Field*> fields) : fields(std::move(fields)) {}

    /// Loads each field whose column the row has. The missing row empties them all.
    void load(const db::Row& row) const;
    void clear() const;
    /// Frames every field, and answers whether none is red. The first red one takes the focus, and is checked again
    /// once it has it, so that a refusal always leaves a field framed.
    bool check() const;
    /// For db::insert and db::update. Without the fields that are read-only or not stored.
    db::Columns columns() const;
    bool isModified() const;
    /// Their captions by column, for `db::editsSince`.
    db::FieldNames names() const;
    /// What a save asks of the row that they were loaded from: `columns()`, beside the values loaded.
    db::Edit edit() const;

    void setEnabled(bool enabled) const;
    void setVisible(bool visible) const;
    void setReadOnly(bool readOnly) const;
    void onChange(const std::function<void()>& handler) const;

    /// Null when there is none of that name.
    Field* find(const QString& name) const;
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    /// Frames every field.
    Field* firstRed() const;

    std::vector<Field*> fields;
};
