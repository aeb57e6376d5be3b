#include "ui/patterns/SettingRows.h"

#include "db/Database.h"
#include "db/RequireRow.h"
#include "ui/fields/ChoiceFields.h"

void SettingRows::load() const
{
    fields.load(read());
}

void SettingRows::save(const db::Edit& edit) const
{
    const db::Row current = read();
    for (const auto& [name, value] : db::editsSince(current, edit)) {
        if (current.isNull(name) && table.add)
            table.add(name, value);
        else
            db::requireRow(db::update(table.table, {{"SettingValue", value.text()}}, equals("SettingName", name)));
    }
}

db::Row SettingRows::read() const
{
    QStringList names;
    for (const Field* field : fields)
        names << field->column();
    std::map<QString, QString> stored;
    const Sql statement(
        "SELECT SettingName, COALESCE(SettingValue, '') AS SettingValue FROM ? WHERE SettingName IN (?)",
        Sql(table.table), listOf(std::vector<Value>(names.begin(), names.end())));
    for (const db::Row& row : db::query(statement))
        stored.emplace(row.text("SettingName"), row.text("SettingValue"));

    std::vector<Value> values;
    for (const Field* field : fields) {
        const auto found = stored.find(field->column());
        if (found == stored.end())
            values.emplace_back();
        else if (dynamic_cast<const CheckField*>(field))
            values.emplace_back(table.isOn(found->second));
        else
            values.emplace_back(found->second);
    }
    return db::Table(names, {values})[0];
}
