#include "frame/records/Lookups.h"

#include "db/Phrases.h"

namespace lookups {

Sql byKey(const QString& table, const QString& key, const QString& name, const Sql& where)
{
    return Sql(QString("SELECT %1, %2 FROM %3 WHERE ? ORDER BY %1").arg(key, name, table), allOf({where}));
}

Sql byName(const QString& table, const QString& key, const QString& name, const Sql& where)
{
    return Sql(QString("SELECT %1, %2 FROM %3 WHERE ? ORDER BY ?, %1").arg(key, name, table), allOf({where}),
               alphabetical(name));
}

Sql namesOf(const QString& table, const Sql& where)
{
    return byKey(table, table + "Id", table + "Name", where);
}

Sql namesByName(const QString& table, const Sql& where)
{
    return byName(table, table + "Id", table + "Name", where);
}

Sql paymentMethods()
{
    return namesOf("PardakhtType");
}

} // namespace lookups
