#include "sms/records/Placeholders.h"

#include "db/Database.h"
#include "sms/records/Text.h"

#include <map>

namespace {

/// A stored query, with `key` bound wherever it says "@".
Sql queryFor(const QString& FieldSql, Id key)
{
    QStringList pieces = FieldSql.split('@');
    Sql query(pieces.takeFirst());
    for (const QString& piece : pieces)
        query += Sql::bound(key) + Sql(piece);
    return query;
}

} // namespace

db::Table smsFieldsOf(const SmsTopic& topic)
{
    const auto belongsTo = [](const SmsTopic& owner) {
        return Sql("PartName = ? AND ObjectName = ?", owner.PartName, owner.ObjectName);
    };
    return db::query(
        Sql("SELECT * FROM SMSField WHERE ? ORDER BY SMSFieldId", anyOf({belongsTo(AnyDonor), belongsTo(topic)})));
}

std::optional<QString> FillSMSFields(QString text, const SmsTopic& topic, Id PersonId, Id ObjectId)
{
    for (const db::Row field : smsFieldsOf(topic)) {
        const QString placeholder = field.text("FieldName");
        if (!Ttext::CheckTextInStr(placeholder, text))
            continue;
        const Id key = field.text("ObjectName") == "Person" ? PersonId : ObjectId;
        const db::Row value = db::queryRow(queryFor(field.text("FieldSql"), key));
        if (!value)
            return std::nullopt;
        text = Ttext::ReplaceStr(text, placeholder, value.at(0).text());
    }
    return text;
}

Recipient donorBehind(const QString& ObjectName, Id ObjectId)
{
    // Each kind of record, with the table that names its donor.
    static const std::map<QString, QString> donorTables{
        {"Person", "Person"},
        {"Cash", "Cash"},
        {"Eshterak", "Eshterak"},
        {"EshterakGhabz", "Eshterak"},
        {"GholakPerson", "GholakPerson"},
        {"GholakGhabz", "GholakGhabz"},
        {"OrderGhabz", "OrderGhabz"},
        {"ProductOrder", "OrderGhabz"},
        {"ZebhGhabz", "ZebhGhabz"},
        {"ZebhOrder", "ZebhGhabz"},
        {"ZebhEshterak", "ZebhEshterak"},
    };
    const auto kind = donorTables.find(ObjectName);
    if (kind == donorTables.end())
        return {};

    const auto& [table, donorTable] = *kind;
    QString source = table == donorTable ? table : QString("%1 JOIN %2 USING (%2Id)").arg(table, donorTable);
    if (donorTable != "Person")
        source += QString(" JOIN Person ON Person.PersonId = %1.PersonId").arg(donorTable);
    const QString query = QString("SELECT Person.PersonId, Person.Mobile FROM %1 WHERE %2.%2Id = ?").arg(source, table);
    const db::Row donor = db::queryRow(Sql(query, ObjectId));
    return {donor.number("PersonId"), donor.text("Mobile")};
}
