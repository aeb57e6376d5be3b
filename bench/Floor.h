#pragma once

#include <QSqlQuery>
#include <QVariant>

/// A prepared statement of plain Qt SQL. It borrows the program's connection, and so has its caches and durability,
/// but passes through none of the program's code.
class PlainStatement {
public:
    explicit PlainStatement(const QString& text);

    void run(const QVariantList& values = {});
    /// Fetches every cell, keeps none, and returns the number of rows.
    int read(const QVariantList& values = {});
    /// The rows themselves, for making ready what is timed later.
    QList<QVariantList> rows(const QVariantList& values = {});

    /// An INSERT of these comma-separated columns.
    static PlainStatement inserting(const QString& table, const QString& columns);

private:
    QSqlQuery query;
};

/// What an ORDER BY term needs for Persian order on the engine of this run.
QString persianOrder();
