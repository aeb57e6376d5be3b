#pragma once

#include "db/SettingsTable.h"

/// The table `Setting`: the options that all computers share, by `SettingName`.
namespace settings {

/// NULL when there is no such row.
Value value(const QString& name);
/// `otherwise` stands for a missing row.
QString text(const QString& name, const QString& otherwise = {});
/// `otherwise` stands for a missing row and for a text that is no number.
qint64 number(const QString& name, qint64 otherwise = 0);
/// True for "1" and "True"; `otherwise` stands for a missing row and for a text that is no flag.
bool flag(const QString& name, bool otherwise = false);
/// What `flag` reads in a stored text.
bool isOn(const QString& stored, bool otherwise = false);

/// Stores the value as text, a flag as "1" or "0". A missing row is created under `partName`, with the key
/// `settingId` if one is given and still free.
void set(const QString& name, const Value& value, const Value& partName = "All", Id settingId = 0);

/// `Setting` for a form of its rows. A setting without a row gets one under `partName`.
db::SettingsTable table(const Value& partName);

} // namespace settings
