#include "db/Phrases.h"

#include <QStringList>

Sql anyContains(const QStringList& columns, const QString& text)
{
    std::vector<Sql> conditions;
    for (const QString& column : columns)
        conditions.push_back(contains(column, text));
    return anyOf(conditions);
}

QString joinedNames(const QString& first, const QString& second)
{
    return QString("TRIM(COALESCE(%1, '') || ' ' || COALESCE(%2, ''))").arg(first, second);
}
