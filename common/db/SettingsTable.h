#pragma once

#include "db/Value.h"

#include <functional>

namespace db {

/// A table that holds one row for each setting, found by its `SettingName`, with its `SettingValue`.
struct SettingsTable {
    QString table;
    /// What a box shows for a stored text: one reading when a form is filled and when it is saved, so that a value
    /// stored by an older program, such as "True", compares with what the box showed.
    std::function<bool(const QString& stored)> isOn = [](const QString& stored) { return stored == "1"; };
    /// Stores a setting that has no row yet, within the operation. Without it such a save is refused.
    std::function<void(const QString& name, const Value& value)> add = {};
};

} // namespace db
