#pragma once

#include "core/Types.h"
#include "db/SettingsTable.h"

#include <QMap>
#include <QString>

#include <optional>

/// The options in `SMSSetting`.
namespace smssettings {

/// Nothing for a key without a row.
std::optional<QString> read(const QString& name);
/// Stores all of the values, or none.
Outcome write(const QMap<QString, QString>& values);
/// Gives each of the keys that has no row one with a blank value.
Outcome complete(const QStringList& names);
/// For a form of its rows.
db::SettingsTable table();

} // namespace smssettings
