#pragma once

#include "db/Edits.h"

/// A row that an entry dialog fills in memory and stores at one go:
///
///     TZebhOrder fresh;       TZebhOrder known(id);
///     fresh.Add();            known.Modify();
///     ...set the fields, then saveChanges(), as often as needed.
///
/// A new row takes its key, this branch's next, when it is first saved. If an enclosing `operation` is then rolled
/// back, the object describes a row that never was: make it anew, or save a copy of it.
class EntryRecord {
public:
    /// 0 until the row exists.
    Id id() const { return row_.number(table_ + "Id"); }
    bool exists() const { return bool(row_); }
    /// Every column, as this object last read or wrote it.
    const db::Row& stored() const { return row_; }

    Id BranchId() const { return row_.number("BranchId"); }
    QString CreateInfo() const { return row_.text("CreateInfo"); }
    QString EditInfo() const { return row_.text("EditInfo"); }

    /// Lets a save create the row.
    void Add() { adding_ = true; }
    /// Makes the saves from now on stamp `EditInfo`.
    void Modify() { modifying_ = true; }

protected:
    /// A failure to read is shown under `failureHeading`, and every later `change` fails.
    EntryRecord(QString table, Id id, const QString& failureHeading);

    /// Runs `body` as one operation, giving it the row as it is stored now (the missing row for a new record), and
    /// then reads the row again. A row that another computer has deleted is refused.
    Outcome change(const std::function<Outcome(const db::Row& current)>& body);

    // The writes of a `change`.
    /// Inserts or updates, with the audit stamp. Without columns it leaves a stored row as it is.
    void store(db::Columns columns);
    void update(const db::Columns& columns) const;
    void erase() const;

    /// Of `edited`, what the entry has changed since it read the row and `current` does not yet hold; all of it for
    /// a new row. Refuses, naming the fields, when another computer has changed one of them meanwhile: an entry
    /// left open must not undo what was saved elsewhere (`db::editsSince`).
    db::Columns editsAmong(const db::Row& current, const db::Columns& edited, const db::FieldNames& names) const;

private:
    db::Row read(Id key) const;

    QString table_;
    db::Row row_;
    bool unreadable_ = false;
    bool adding_ = false;
    bool modifying_ = false;
};

/// `text`, or NULL for the empty text.
inline Value nullIfEmpty(const QString& text)
{
    return text.isEmpty() ? Value() : Value(text);
}
