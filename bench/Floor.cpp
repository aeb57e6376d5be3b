#include "bench/Floor.h"

#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <QSqlError>
#include <QSqlRecord>

PlainStatement::PlainStatement(const QString& text) : query(db::connection().handle())
{
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw Failure(query.lastError().text() + " in: " + text);
}

PlainStatement PlainStatement::inserting(const QString& table, const QString& columns)
{
    const QString placeholders = QStringList(columns.count(',') + 1, "?").join(", ");
    return PlainStatement("INSERT INTO " + table + " (" + columns + ") VALUES (" + placeholders + ")");
}

void PlainStatement::run(const QVariantList& values)
{
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(index, values[index]);
    if (!query.exec())
        throw Failure(query.lastError().text() + " in: " + query.lastQuery());
}

int PlainStatement::read(const QVariantList& values)
{
    run(values);
    const int columns = query.record().count();
    int count = 0;
    for (; query.next(); ++count) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
    return count;
}

QList<QVariantList> PlainStatement::rows(const QVariantList& values)
{
    run(values);
    const int columns = query.record().count();
    QList<QVariantList> all;
    while (query.next()) {
        QVariantList& row = all.emplace_back();
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
    }
    return all;
}

QString persianOrder()
{
    return TestDatabase::onPostgres() ? R"( COLLATE "fa-x-icu")" : " COLLATE Persian";
}
