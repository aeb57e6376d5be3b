#include "db/ProgramSettings.h"

#include "core/SettingIni.h"
#include "core/Text.h"
#include "db/Database.h"

namespace settings {

Value value(const QString& name)
{
    return db::queryValue(Sql("SELECT COALESCE(SettingValue, '') FROM Setting WHERE SettingName = ?", name));
}

QString text(const QString& name, const QString& otherwise)
{
    const Value stored = value(name);
    return stored.isNull() ? otherwise : stored.text();
}

qint64 number(const QString& name, qint64 otherwise)
{
    return parseNumber(text(name)).value_or(otherwise);
}

bool flag(const QString& name, bool otherwise)
{
    return isOn(text(name), otherwise);
}

bool isOn(const QString& stored, bool otherwise)
{
    return ini::parseFlag(stored.trimmed()).value_or(otherwise);
}

void set(const QString& name, const Value& value, const Value& partName, Id settingId)
{
    Transaction transaction;
    if (db::update("Setting", {{"SettingValue", value.text()}}, equals("SettingName", name)) == 0) {
        if (settingId == 0 || db::exists("Setting", equals("SettingId", settingId)))
            settingId = TLib::NewMaxKey("SettingId", "Setting");
        db::insert(
            "Setting",
            {{"SettingId", settingId}, {"SettingName", name}, {"SettingValue", value.text()}, {"PartName", partName}});
    }
    transaction.commit();
}

db::SettingsTable table(const Value& partName)
{
    return {.table = "Setting",
            .add = [partName](const QString& name, const Value& value) { set(name, value, partName); }};
}

} // namespace settings
