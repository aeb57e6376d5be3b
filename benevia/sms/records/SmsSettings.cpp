#include "sms/records/SmsSettings.h"

#include "db/Database.h"

std::optional<QString> smssettings::read(const QString& name)
{
    const db::Row row = db::find("SMSSetting", "SettingName", name);
    return row ? std::optional(row.text("SettingValue")) : std::nullopt;
}

Outcome smssettings::write(const QMap<QString, QString>& values)
{
    return operation([&] {
        for (const auto [name, value] : values.asKeyValueRange())
            if (db::update("SMSSetting", {{"SettingValue", value}}, equals("SettingName", name)) == 0)
                db::insert("SMSSetting", {{"SettingName", name}, {"SettingValue", value}});
    });
}

db::SettingsTable smssettings::table()
{
    return {.table = "SMSSetting", .add = [](const QString& name, const Value& value) {
                db::insert("SMSSetting", {{"SettingName", name}, {"SettingValue", value.text()}});
            }};
}

Outcome smssettings::complete(const QStringList& names)
{
    return operation([&] {
        for (const QString& name : names)
            if (!read(name))
                write({{name, " "}});
    });
}
