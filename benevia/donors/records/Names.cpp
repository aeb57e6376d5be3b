#include "donors/records/Names.h"

#include "db/Database.h"
#include "db/Phrases.h"

namespace {

db::Row rowOf(const NameOf& name, const Value& key)
{
    const QString select = QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(name.expression, name.table, name.keyColumn);
    return key.isNull() ? db::Row() : db::queryRow(Sql(select, key));
}

} // namespace

QString NameOf::operator()(const Value& key) const
{
    return rowOf(*this, key).at(0).text();
}

QString NameOf::orMissing(const Value& key) const
{
    const db::Row row = rowOf(*this, key);
    return row ? row.at(0).text() : "وجود ندارد";
}

QString nameAndFamily(const QString& alias)
{
    return joinedNames(alias + ".Name", alias + ".Family");
}
