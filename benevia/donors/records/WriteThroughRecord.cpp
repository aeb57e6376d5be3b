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

QString shown(const Property& property, const Value& value)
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
    return operation([&] {
        return std::ranges::all_of(values, [&](const auto& change) {
            const Property* found = property(change.first);
            if (!found)
                throw std::logic_error((description_->table + " has no property " + change.first).toStdString());
            return write(*found, change.second);
        });
    });
}

db::Row WriteThroughRecord::stored() const
{
    return exists() ? db::find(description_->table, keyColumn(), id()) : db::Row();
}

bool WriteThroughRecord::write(const Property& property, const Value& value)
{
    const QString& column = property.storedIn();
    if (!exists())
        return false;
    // A value that comes back as it was loaded must not undo what another user has stored since. After a write of
    // our own, which may have been rolled back, only the stored value can tell.
    const bool trustLoaded = property.empty != Property::Empty::Unknown && !written_.contains(column);
    if (trustLoaded && isSame(property, row_[column], value))
        return true;

    const db::Row before = stored();
    if (!before)
        return false;
    if (isSame(property, before[column], value))
        return true;
    const QString after = shown(property, value);
    if (property.empty == Property::Empty::Refused && after.trimmed().isEmpty())
        return false;

    store({{column, property.empty == Property::Empty::Null && isBlank(value) ? Value() : value}}, property.stamped);
    if (property.also)
        property.also(before, value);
    if (!property.label.isEmpty())
        logChange(property.label, shown(property, before[column]).left(property.oldLength), after);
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
        held = held.withColumn(column.first, [&](const db::Row&) { return column.second; });
        written_.insert(column.first);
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
