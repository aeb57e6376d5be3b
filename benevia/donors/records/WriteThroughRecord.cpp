#include "donors/records/WriteThroughRecord.h"

#include "core/VRVar.h"
#include "db/Log.h"

namespace {

using Property = WriteThroughRecord::Property;

bool isBlank(const Value& value)
{
    return value.kind() == Value::Kind::Text ? value.text().isEmpty() : value.real() == 0;
}

bool isSame(const Property& property, const Value& held, const Value& value)
{
    if (held.isNull() != value.isNull() && property.empty == Property::Empty::Unknown)
        return false;
    if (held.isNull() || value.isNull())
        return isBlank(held) && isBlank(value);
    return held.text() == value.text();
}

QString logged(const Property& property, const Value& value)
{
    return property.shown ? property.shown(value) : value.text();
}

} // namespace

WriteThroughRecord::WriteThroughRecord(const Description& description, Id id)
    : WriteThroughRecord(description, db::find(description.table, description.table + "Id", id))
{
}

WriteThroughRecord::WriteThroughRecord(const Description& description, db::Row row)
    : description_(&description), row_(std::move(row))
{
}

Id WriteThroughRecord::id() const
{
    return row_.number(keyColumn());
}

Value WriteThroughRecord::operator[](const QString& name) const
{
    const Property* found = property(name);
    return row_[found ? found->storedIn() : name];
}

Outcome WriteThroughRecord::set(const QString& name, const Value& value)
{
    return set(db::Columns{{name, value}});
}

Outcome WriteThroughRecord::set(const db::Columns& values)
{
    return save({.entered = values});
}

Outcome WriteThroughRecord::save(const db::Edit& edit)
{
    return operation([&] {
        if (!exists())
            return false;
        std::vector<Change> changes;
        for (const auto& [column, value] : edit.entered) {
            const auto shown = std::ranges::find(edit.shown, column, &db::Columns::value_type::first);
            const Value* before = shown == edit.shown.end() ? nullptr : &shown->second;
            const Property* found = property(column);
            if (!found && before && before->text() == value.text())
                continue;
            if (!found)
                throw std::logic_error((description_->table + " has no property " + column).toStdString());
            if (!isUnchanged(*found, value, before))
                changes.push_back({found, value, before});
        }
        const db::Row current = stored(); // a row deleted meanwhile refuses even an empty save
        if (!current)
            return false;
        refuseOverwrites(changes, current, edit.names);
        return std::ranges::all_of(
            changes, [&](const Change& change) { return write(*change.property, change.value, change.shown); });
    });
}

db::Row WriteThroughRecord::stored() const
{
    return exists() ? db::find(description_->table, keyColumn(), id()) : db::Row();
}

bool WriteThroughRecord::isUnchanged(const Property& property, const Value& value, const Value* shown) const
{
    // After a write of our own, which may have been rolled back, only the stored value can tell.
    const QString& column = property.storedIn();
    if (written_.contains(column))
        return false;
    if (shown)
        return isSame(property, *shown, value);
    return row_.has(column) && isSame(property, row_[column], value);
}

bool WriteThroughRecord::changedElsewhere(const Property& property, const Value& now, const Value* shown) const
{
    const QString& column = property.storedIn();
    const auto knows = [&](const Value& held) { return isSame(property, held, now); };
    if (shown && knows(*shown))
        return false;
    // Our own write, whether it was kept or rolled back.
    if (const auto before = written_.find(column); before != written_.end())
        return !knows(before->second) && !knows(row_[column]);
    // The form may have been filled before this record read the row.
    if (shown)
        return true;
    return row_.has(column) && !knows(row_[column]);
}

void WriteThroughRecord::refuseOverwrites(const std::vector<Change>& changes, const db::Row& current,
                                          db::FieldNames names) const
{
    QStringList clashes;
    for (const auto& [property, value, shown] : changes) {
        const QString& column = property->storedIn();
        if (isSame(*property, current[column], value) || !changedElsewhere(*property, current[column], shown))
            continue;
        clashes << column;
        if (const auto named = names_.find(column); named != names_.end())
            names.try_emplace(column, named->second);
        else if (!property->label.isEmpty())
            names.try_emplace(column, property->label);
    }
    if (!clashes.isEmpty())
        throw db::overwriteRefusal(clashes, names);
}

Value WriteThroughRecord::entered(const Property& property, const Value& value, const db::Row& current) const
{
    return isUnchanged(property, value, nullptr) ? current[property.storedIn()] : value;
}

bool WriteThroughRecord::write(const Property& property, const Value& value, const Value* shown)
{
    const QString& column = property.storedIn();
    // A value that comes back as it was loaded must not undo what another user has stored since, nor may one that
    // the user changed undo what another user changed meanwhile.
    if (!exists() || isUnchanged(property, value, shown))
        return exists();

    const db::Row before = stored();
    if (!before)
        return false;
    if (isSame(property, before[column], value))
        return true;
    refuseOverwrites({{&property, value, shown}}, before, {});
    const QString after = logged(property, value);
    if (property.empty == Property::Empty::Refused && after.trimmed().isEmpty())
        return false;

    store({{column, property.empty == Property::Empty::Null && isBlank(value) ? Value() : value}}, property.stamped);
    if (property.also)
        property.also(before, value);
    if (!property.label.isEmpty())
        logChange(property.label, logged(property, before[column]).left(property.oldLength), after);
    if (!property.work.isEmpty())
        logAction(property.work, property.action);
    return true;
}

void WriteThroughRecord::store(const db::Columns& columns, bool stamped)
{
    db::Columns all = columns;
    if (stamped && description_->stamped)
        all.emplace_back("EditInfo", TLib::UserInfo());
    db::update(description_->table, all, equals(keyColumn(), id()));

    db::Table held = row_.table().pick({row_.index()});
    for (const auto& column : all) {
        written_.try_emplace(column.first, row_.has(column.first) ? row_[column.first] : Value());
        held = held.withColumn(column.first, [&](const db::Row&) { return column.second; });
    }
    row_ = held[0];
}

void WriteThroughRecord::logChange(const QString& label, const QString& before, const QString& after) const
{
    TLib::SetLogData(description_->table, id(), label, before, after);
}

void WriteThroughRecord::logAction(const QString& work, const QString& action) const
{
    const Id key = description_->loggedKey.isEmpty() ? id() : row_.number(description_->loggedKey);
    TLib::SetLog(work, description_->formName, action, description_->idName, key, "");
}

const Property* WriteThroughRecord::property(const QString& name) const
{
    const auto found = std::ranges::find_if(description_->properties, [&](const Property& property) {
        return property.name.compare(name, Qt::CaseInsensitive) == 0 ||
               property.storedIn().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == description_->properties.end() ? nullptr : &*found;
}

std::function<QString(const Value&)> flagWords(const QString& set, const QString& cleared)
{
    return [=](const Value& flag) { return flag.isNull() ? QString() : flag.flag() ? set : cleared; };
}
