#pragma once

#include "db/Sql.h"

/// What combos and filters offer. Each query gives the key and then the text.
namespace lookups {

/// A table's key and name, for the rows that meet `where`, by key.
Sql byKey(const QString& table, const QString& key, const QString& name, const Sql& where = {});
/// The same by name.
Sql byName(const QString& table, const QString& key, const QString& name, const Sql& where = {});

/// A table whose key and name are called after it (`GholakType` has `GholakTypeId` and `GholakTypeName`): the rows
/// that meet `where`, by key.
Sql namesOf(const QString& table, const Sql& where = {});
/// The same by name.
Sql namesByName(const QString& table, const Sql& where = {});

Sql paymentMethods();

} // namespace lookups
