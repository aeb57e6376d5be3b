#pragma once

#include "db/Edits.h"

/// A stored row whose properties are written one by one and at once, each with its stamp and its log rows.
/// A subclass is little more than the table of its properties.
///
///     TPerson donor(id);
///     donor.set("Mobile", mobile);
///     donor.set({{"Name", name}, {"Family", family}}); // all or nothing
///
/// A property is addressed by its name or by its column. Writing the value that it has is done without a trace.
///
/// A form keeps the record that it was filled from, and saves into it. A value that comes back as it was loaded is not
/// written; a change of a property that another computer has changed since this record read it, or since its own
/// write, is refused, naming the field, and then nothing is written (as with `db::editsSince`):
///
///     donor.save(fields().edit()); // judged by what the fields showed
class WriteThroughRecord {
public:
    /// A column that can be written, and what the logs say of it.
    struct Property {
        /// What an empty value means.
        enum class Empty {
            Stored,  ///< 0 and the empty text are stored as they are, and are not a change from NULL.
            Null,    ///< They are stored as NULL: for references.
            Unknown, ///< NULL is a value of its own beside 0 and 1.
            Refused, ///< A value that `shown` has no name for is refused, without a message.
        };

        QString name;
        QString label;  ///< The field's name in `LogData`; empty for no such row.
        QString work;   ///< `Log.Work`; empty for no such row.
        QString action; ///< `Log.ActionName`
        /// How `LogData` shows a value, such as `names::street`; without it, as its text.
        std::function<QString(const Value&)> shown;
        Empty empty = Empty::Stored;
        /// What else a change entails, in its transaction. It is given the row as it was.
        std::function<void(const db::Row& before, const Value& value)> also;
        QString column;      ///< Where it is not the name.
        bool stamped = true; ///< Whether a change renews `EditInfo`.
        int oldLength = -1;  ///< How much of the old value `LogData` keeps; -1 for all.

        const QString& storedIn() const { return column.isEmpty() ? name : column; }
    };

    struct Description {
        QString table;    ///< Its key is this name followed by "Id".
        QString formName; ///< `Log.FormName`
        QString idName;   ///< `Log.TableIdName`
        std::vector<Property> properties;
        QString loggedKey;   ///< The column behind `Log.TableIdValue`, where it is not the key.
        bool stamped = true; ///< Whether any change renews `EditInfo`.
    };

    /// False when the row was not found. Then everything reads as empty, and every write is refused.
    bool exists() const { return bool(row_); }
    Id id() const;
    /// All columns, as loaded or as last written through this object.
    const db::Row& row() const { return row_; }
    /// A property, or any other column.
    Value operator[](const QString& name) const;

    /// A value that differs from `row()` is taken as the user's change.
    Outcome set(const QString& name, const Value& value);
    /// Several properties in one transaction.
    Outcome set(const db::Columns& values);
    /// What a form's user changed, in one transaction: a value that differs from the one that the form showed, or
    /// without that from `row()`. Unchanged columns need not be properties.
    Outcome save(const db::Edit& edit);
    /// What the form calls the fields, for a refusal. A property that neither this nor the edit names is called by
    /// its label.
    void nameFields(db::FieldNames names) { names_ = std::move(names); }

protected:
    /// `description` must outlive the record. Loading throws `DatabaseError`.
    WriteThroughRecord(const Description& description, Id id);
    WriteThroughRecord(const Description& description, db::Row row);

    // For the changes that no table can describe. They belong inside an `operation`.

    /// The row as it is stored now.
    db::Row stored() const;
    /// Changes one property, which need not be in the table. `shown` is the value that the form showed, if it says.
    bool write(const Property& property, const Value& value, const Value* shown = nullptr);
    /// What a write of `value` leaves in the property, stored now in `current`: `current`'s value if the user did
    /// not change it. Whether he may is for `write` to say.
    Value entered(const Property& property, const Value& value, const db::Row& current) const;
    /// Writes columns, without a log.
    void store(const db::Columns& columns, bool stamped = true);
    void logChange(const QString& label, const QString& before, const QString& after) const;
    void logAction(const QString& work, const QString& action) const;

    /// Null when there is none of that name or column.
    const Property* property(const QString& name) const;

private:
    struct Change {
        const Property* property;
        Value value;
        const Value* shown;
    };

    QString keyColumn() const { return description_->table + "Id"; }
    bool isUnchanged(const Property& property, const Value& value, const Value* shown) const;
    /// Whether `now`, stored in the property, is none of the values that this record or its form knew it to hold.
    bool changedElsewhere(const Property& property, const Value& now, const Value* shown) const;
    /// Throws the refusal of `changes` where another computer has changed what they change.
    void refuseOverwrites(const std::vector<Change>& changes, const db::Row& current, db::FieldNames names) const;

    const Description* description_;
    db::Row row_;
    /// The columns written through this object, with the values that they held before: its transaction may have been
    /// rolled back since.
    std::map<QString, Value> written_;
    db::FieldNames names_;
};

/// Shows a flag in the log as one of two words, and NULL as nothing.
std::function<QString(const Value&)> flagWords(const QString& set, const QString& cleared);
