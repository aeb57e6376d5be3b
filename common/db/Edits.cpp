#include "db/Edits.h"

#include "db/RequireRow.h"

namespace db {
namespace {

bool isSame(const Value& a, const Value& b)
{
    return a.text() == b.text();
}

QString refusalOf(const QStringList& fields)
{
    return "کاربر دیگری پس از باز شدن این فرم " + fields.join("، ") +
           " را تغییر داده است و چیزی ذخیره نشد.\nفرم را ببندید و دوباره باز کنید تا تغییر او را ببینید.";
}

const Value* shownValue(const Columns& shown, const QString& column)
{
    const auto found = std::ranges::find_if(shown, [&](const auto& value) { return value.first == column; });
    return found == shown.end() ? nullptr : &found->second;
}

void addClash(QStringList& clashes, const FieldNames& names, const QString& column)
{
    const auto name = names.find(column);
    const QString field = "«" + (name == names.end() ? QString("یک فیلد") : name->second) + "»";
    if (!clashes.contains(field))
        clashes << field;
}

} // namespace

Columns editsSince(const Row& current, const Edit& edit)
{
    Columns edits;
    QStringList clashes;
    for (const auto& [column, value] : edit.entered) {
        const Value* before = shownValue(edit.shown, column);
        const Value now = current[column];
        if ((before && isSame(*before, value)) || isSame(now, value))
            continue;
        if (before && !isSame(*before, now))
            addClash(clashes, edit.names, column);
        edits.emplace_back(column, value);
    }
    for (const auto& [column, shown] : edit.reliedOn) {
        if (!edits.empty() && !isSame(current[column], shown))
            addClash(clashes, edit.names, column);
    }
    if (!clashes.isEmpty())
        throw Refusal(refusalOf(clashes));
    return edits;
}

Refusal overwriteRefusal(const QStringList& columns, const FieldNames& names)
{
    QStringList clashes;
    for (const QString& column : columns)
        addClash(clashes, names, column);
    return Refusal(refusalOf(clashes));
}

Columns editsSince(const Row& loaded, const Row& current, const Columns& entered, const FieldNames& names)
{
    return loaded ? editsSince(current, {valuesIn(loaded, entered), entered, names}) : entered;
}

Columns changedIn(const Edit& edit)
{
    Columns changed = edit.entered;
    std::erase_if(changed, [&](const auto& column) {
        const Value* before = shownValue(edit.shown, column.first);
        return before && isSame(*before, column.second);
    });
    return changed;
}

Columns valuesIn(const Row& row, const Columns& columns)
{
    Columns values;
    for (const auto& column : columns) {
        if (row.has(column.first))
            values.emplace_back(column.first, row[column.first]);
    }
    return values;
}

Columns unlike(const Row& row, const Columns& columns)
{
    Columns differing = columns;
    std::erase_if(differing, [&](const auto& column) { return isSame(row[column.first], column.second); });
    return differing;
}

Columns updateEdits(const EditedRow& row, const Edit& edit, const Columns& alongside)
{
    const Row current = find(row.table, row.keyColumn, row.key);
    if (!current)
        throw Refusal(row.gone);
    const Columns edits = editsSince(current, edit);
    if (!edits.empty())
        requireRow(update(row.table, edits + alongside, equals(row.keyColumn, row.key)), row.gone);
    return edits;
}

} // namespace db
