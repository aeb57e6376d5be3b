#include "demo/Rows.h"

#include "core/SolarUtl.h"

namespace demo {

QString daysAgo(int days)
{
    return addSolarDays(currentSolarDate(), -days);
}

db::Columns madeOn(const QString& date)
{
    return {{"CreateInfo", QString("%1 | admin | UserId:1 | OFFICE-1 | %2 | 09:15:00").arg(adminName, date.mid(2))}};
}

void insertRows(const QString& table, const QStringList& columns, const std::vector<std::vector<Value>>& rows,
                const db::Columns& shared)
{
    for (const auto& values : rows) {
        db::Columns row = shared;
        for (int i = 0; i < columns.size(); ++i)
            row.emplace_back(columns[i], values.at(i));
        db::insert(table, row);
    }
}

void insertNames(const QString& table, const QStringList& names)
{
    const QString stem = QString(table).remove("vo_");
    for (int i = 0; i < names.size(); ++i)
        db::insert(table, {{stem + "Id", i + 1}, {stem + "Name", names[i]}});
}

} // namespace demo
