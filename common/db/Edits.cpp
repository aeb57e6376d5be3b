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

} // namespace

Columns editsSince(const Row& loaded, const Row& current, const Columns& edited, const FieldNames& names)
{
    if (!loaded)
        return edited;
    Columns edits;
    QStringList clashes;
    for (const auto& [column, value] : edited) {
        const Value before = loaded[column];
        const Value now = current[column];
        if (isSame(before, value) || isSame(now, value))
            continue;
        if (!isSame(before, now)) {
            const auto name = names.find(column);
            const QString field = "«" + (name == names.end() ? QString("یک فیلد") : name->second) + "»";
            if (!clashes.contains(field))
                clashes << field;
        }
        edits.emplace_back(column, value);
    }
    if (!clashes.isEmpty())
        throw Refusal(refusalOf(clashes));
    return edits;
}

Columns unlike(const Row& row, const Columns& columns)
{
    Columns differing = columns;
    std::erase_if(differing, [&](const auto& column) { return isSame(row[column.first], column.second); });
    return differing;
}

Columns updateEdits(const QString& table, const QString& keyColumn, const Row& loaded, const Columns& edited,
                    const FieldNames& names, const QString& gone)
{
    const Row current = find(table, keyColumn, loaded[keyColumn]);
    if (!current)
        throw Refusal(gone);
    const Columns edits = editsSince(loaded, current, edited, names);
    if (!edits.empty())
        requireRow(update(table, edits, equals(keyColumn, loaded[keyColumn])), gone);
    return edits;
}

} // namespace db
