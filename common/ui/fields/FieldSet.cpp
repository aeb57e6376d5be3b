#include "ui/fields/FieldSet.h"

#include "ui/fields/Field.h"

void FieldSet::load(const db::Row& row) const
{
    for (Field* field : fields) {
        if (field->isStored() && (!row || row.has(field->column())))
            field->load(row);
    }
}

void FieldSet::clear() const
{
    for (Field* field : fields)
        field->load({});
}

Field* FieldSet::firstRed() const
{
    Field* first = nullptr;
    for (Field* field : fields) {
        if (!field->check() && !first)
            first = field;
    }
    return first;
}

bool FieldSet::check() const
{
    Field* red = firstRed();
    if (!red)
        return true;
    red->focus();
    // A field that fills itself in when it is entered has just done so, which took its frame away: the answer and
    // the frames are those of what the fields hold now.
    Field* still = firstRed();
    if (still && still != red)
        still->focus();
    return !still;
}

db::Columns FieldSet::columns() const
{
    db::Columns columns;
    for (const Field* field : fields) {
        if (field->isStored() && !field->isReadOnly())
            columns.emplace_back(field->column(), field->storedValue());
    }
    return columns;
}

bool FieldSet::isModified() const
{
    return std::ranges::any_of(fields, &Field::isModified);
}

void FieldSet::setEnabled(bool enabled) const
{
    for (Field* field : fields)
        field->setEnabled(enabled);
}

void FieldSet::setVisible(bool visible) const
{
    for (Field* field : fields)
        field->setVisible(visible);
}

void FieldSet::setReadOnly(bool readOnly) const
{
    for (Field* field : fields)
        field->setReadOnly(readOnly);
}

void FieldSet::onChange(const std::function<void()>& handler) const
{
    for (Field* field : fields)
        field->onChange(handler);
}

Field* FieldSet::find(const QString& name) const
{
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : *found;
}

db::FieldNames FieldSet::names() const
{
    db::FieldNames names;
    for (const Field* field : fields)
        names.emplace(field->column(), QString(field->caption()).remove(':').trimmed());
    return names;
}

db::Edit FieldSet::edit() const
{
    db::Edit edit{.entered = columns(), .names = names()};
    for (const Field* field : fields) {
        if (field->isStored() && !field->isReadOnly() && field->loadedValue())
            edit.shown.emplace_back(field->column(), *field->loadedValue());
    }
    return edit;
}
