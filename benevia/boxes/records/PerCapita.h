#pragma once

#include "db/Table.h"

/// Adds to each of the `groups` its `Saraneh`, which is `SumAmount` over `countColumn`; that of the `reference` group
/// with the same `keyColumn` as `SaranehMeyar`, or 0 without one; and the change in per cent, `DarsadMeyar`.
db::Table comparedPerCapita(const db::Table& groups, const db::Table& reference, const QString& keyColumn,
                            const QString& countColumn);
