#pragma once

#include "db/Database.h"

/// What all the tables of data are written with.
namespace demo {

inline const Value none;
inline const QString adminName = "مهدی رضوی";

/// The `n`th key of branch 1.
constexpr Id branchKey(Id n)
{
    return n * 100 + 1;
}

/// A date, counted back from today. A negative count looks ahead.
QString daysAgo(int days);

/// The audit stamp of a row that the administrator made on `date`.
db::Columns madeOn(const QString& date);

/// Inserts `rows`, whose values follow `columns`, each with `shared` as well.
void insertRows(const QString& table, const QStringList& columns, const std::vector<std::vector<Value>>& rows,
                const db::Columns& shared = {});

/// Fills a code list, numbered from 1, whose columns are its name with Id and with Name.
void insertNames(const QString& table, const QStringList& names);

} // namespace demo
