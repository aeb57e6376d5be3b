#include "receipts/records/EntryRecord.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "db/Connection.h"

EntryRecord::EntryRecord(QString table, Id id, const QString& failureHeading) : table_(std::move(table))
{
    if (id <= 0)
        return;
    try {
        row_ = read(id);
    } catch (const DatabaseError& error) {
        if (db::isConnected() && db::connection().inTransaction())
            throw; // the enclosing operation cannot go on, and reports it
        unreadable_ = true;
        const QString reason = TLib::ErrorRecorder(error, {});
        showError(failureHeading.isEmpty() ? reason : failureHeading + '\n' + reason);
    }
}

db::Row EntryRecord::read(Id key) const
{
    return db::find(table_, table_ + "Id", key);
}

Outcome EntryRecord::change(const std::function<Outcome(const db::Row&)>& body)
{
    if (unreadable_)
        return Outcome::Failed;

    const db::Row before = row_;
    Outcome outcome = Outcome::Failed;
    try {
        outcome = operation([&] {
            const db::Row current = exists() ? read(id()) : db::Row();
            if (!current && (exists() || !adding_))
                throw Refusal("این مورد وجود ندارد یا حذف شده است");
            const Outcome result = body(current);
            if (result)
                row_ = read(id());
            return result;
        });
    } catch (...) { // on its way to an enclosing operation
        row_ = before;
        throw;
    }
    if (!outcome)
        row_ = before;
    return outcome;
}

void EntryRecord::store(db::Columns columns)
{
    if (!exists()) {
        columns.emplace_back("CreateInfo", TLib::UserInfo());
        row_ = read(db::insertAtBranch(table_, table_ + "Id", columns));
        return;
    }
    if (columns.empty())
        return;
    if (modifying_)
        columns.emplace_back("EditInfo", TLib::UserInfo());
    update(columns);
}

void EntryRecord::update(const db::Columns& columns) const
{
    db::update(table_, columns, equals(table_ + "Id", id()));
}

void EntryRecord::erase() const
{
    db::remove(table_, equals(table_ + "Id", id()));
}

db::Columns EntryRecord::editsAmong(const db::Row& current, const db::Columns& edited,
                                    const db::FieldNames& names) const
{
    return db::editsSince(row_, current, edited, names);
}
