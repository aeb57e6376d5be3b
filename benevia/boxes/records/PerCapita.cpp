#include "boxes/records/PerCapita.h"

#include <QHash>
#include <cmath>

db::Table comparedPerCapita(const db::Table& groups, const db::Table& reference, const QString& keyColumn,
                            const QString& countColumn)
{
    const auto perCapita = [&](const db::Row& group) { return group.number("SumAmount") / group.number(countColumn); };
    QHash<Id, Rials> standard;
    for (const db::Row& group : reference)
        standard[group.number(keyColumn)] = perCapita(group);

    return groups.withColumn("Saraneh", perCapita)
        .withColumn("SaranehMeyar", [&](const db::Row& group) { return standard.value(group.number(keyColumn)); })
        .withColumn("DarsadMeyar", [](const db::Row& group) {
            const Rials before = group.number("SaranehMeyar");
            return std::round(10'000.0 * (group.number("Saraneh") - before) / (before == 0 ? 1 : before)) / 100;
        });
}
