#pragma once

#include "db/Database.h"

#include <QSet>

/// A stored row whose properties are written one by one and at once, each with its stamp and its log rows.
/// A subclass is little more than the table of its properties.
///
///     TPerson donor(id);
///     donor.set("Mobile", mobile);
///     donor.set({{"Name", name}, {"Family", family}}); // all or nothing
///
/// A property is addressed by its name or by its column. Writing the value that it has is done without a trace.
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

    Outcome set(const QString& name, const Value& value);
    /// Several properties in one transaction.
    Outcome set(const db::Columns& values);

protected:
    /// `description` must outlive the record. Loading throws `DatabaseError`.
    WriteThroughRecord(const Description& description, Id id);
    WriteThroughRecord(const Description& description, db::Row row);

    // For the changes that no table can describe. They belong inside an `operation`.

    /// The row as it is stored now.
    db::Row stored() const;
    /// Changes one property, which need not be in the table.
    bool write(const Property& property, const Value& value);
    /// Writes columns, without a log.
    void store(const db::Columns& columns, bool stamped = true);
    void logChange(const QString& label, const QString& before, const QString& after) const;
    void logAction(const QString& work, const QString& action) const;

    /// Null when there is none of that name or column.
    const Property* property(const QString& name) const;

private:
    QString keyColumn() const { return description_->table + "Id"; }

    const Description* description_;
    db::Row row_;
    QSet<QString> written_;
};

/// Shows a flag in the log as one of two words, and NULL as nothing.
std::function<QString(const Value&)> flagWords(const QString& set, const QString& cleared);
