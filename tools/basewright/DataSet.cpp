#include "basewright/DataSet.h"

#include "core/Text.h"
#include "db/admin/Administration.h"
#include "db/admin/Catalog.h"

#include <QRegularExpression>

namespace basewright {
namespace {

bool onSqlite()
{
    return db::engineOf(db::connection()) == db::EngineKind::SQLite;
}

Sql nameOf(const QString& name)
{
    return Sql(db::quotedName(name));
}

/// The table, as the engine spells it, of a query that only picks its columns and rows; empty for any other query.
QString tableBehind(const QString& query)
{
    static const QRegularExpression plainSelection(
        R"re(\A\s* select \s+ (?: \* | (?&name) (?:\s*,\s* (?&name))* ) \s+ from \s+ (?<table>(?&name))
             (?: \s+ (?:where|order|limit) \b (?!.* \b(?:union|group)\b) .* )? [\s;]* \z
             (?(DEFINE) (?<name> \w+ | "[^"]+" | \[[^\]]+\] )))re",
        QRegularExpression::ExtendedPatternSyntaxOption | QRegularExpression::CaseInsensitiveOption |
            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quotes(R"(\A["\[]|["\]]\z)");

    const QString typed = plainSelection.match(query).captured("table").remove(quotes);
    const QStringList tables = db::tableNames(db::connection());
    if (tables.contains(typed))
        return typed;
    const auto found = std::ranges::find(tables, typed.toLower(), [](const QString& name) { return name.toLower(); });
    return found == tables.end() ? QString() : *found;
}

QString typeOf(const QString& table, const QString& column)
{
    const char* query = onSqlite() ? "SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"
                                   : "SELECT data_type FROM information_schema.columns "
                                     "WHERE table_schema = current_schema() AND table_name = ? AND column_name = ?";
    return db::queryValue(Sql(query, table, column)).text().toUpper();
}

/// By all that it showed, so that what somebody has changed meanwhile is not overwritten.
Sql sameAs(const db::Row& row)
{
    std::vector<Sql> conditions;
    for (int place = 0; const QString& column : row.table().columns())
        conditions.push_back(equals(db::quotedName(column), row.at(place++)));
    return allOf(conditions);
}

} // namespace

DataSet::DataSet(const QString& query) : query(query), table(tableBehind(query))
{
    refresh();
}

void DataSet::refresh()
{
    const auto reader = db::Administration::of()->connect();
    reader->run(onSqlite() ? "PRAGMA query_only = ON" : "SET default_transaction_read_only = on");
    const db::Table result = reader->run(query);
    if (result.columns().isEmpty())
        throw Refusal("این دستور جدولی برای نمایش برنمی گرداند.");
    rows_ = result;
}

void DataSet::insert(const Changes& changes)
{
    if (changes.isEmpty())
        return;
    std::vector<Sql> columns, values;
    for (const auto [column, typed] : changes.asKeyValueRange()) {
        columns.push_back(nameOf(column));
        values.push_back(boundValue(column, typed));
    }
    changeOneRow(Sql("INSERT INTO ? (?) VALUES (?)", nameOf(table), joined(columns, ", "), joined(values, ", ")));
}

void DataSet::update(const db::Row& row, const Changes& changes)
{
    if (changes.isEmpty())
        return;
    std::vector<Sql> assignments;
    for (const auto [column, typed] : changes.asKeyValueRange())
        assignments.emplace_back("? = ?", nameOf(column), boundValue(column, typed));
    changeOneRow(Sql("UPDATE ? SET ? WHERE ?", nameOf(table), joined(assignments, ", "), sameAs(row)));
}

void DataSet::remove(const db::Row& row)
{
    changeOneRow(Sql("DELETE FROM ? WHERE ?", nameOf(table), sameAs(row)));
}

/// SQLite would store any text in a column of numbers.
Sql DataSet::boundValue(const QString& column, const QString& typed) const
{
    static const QRegularExpression fraction("REAL|DOUBLE|FLOAT|NUMERIC|DECIMAL"), bytes("BLOB|BYTEA");
    const QString type = typeOf(table, column);
    const bool isWhole = type.contains("INT");
    if (type.contains(bytes))
        throw Refusal("این ستون را نمی توان تایپ کرد: " + column);
    if (!isWhole && !type.contains(fraction))
        return Sql::bound(typed);
    if (typed.trimmed().isEmpty())
        return "NULL";

    if (const std::optional<qint64> whole = parseNumber(typed))
        return Sql::bound(*whole);
    bool isNumber = false;
    const double real = latinDigits(typed).toDouble(&isNumber);
    if (isWhole || !isNumber)
        throw Refusal("مقدار این ستون باید عدد باشد: " + column);
    return Sql::bound(real);
}

void DataSet::changeOneRow(const Sql& statement)
{
    Transaction transaction;
    const qint64 changed = db::execute(statement);
    if (changed != 1)
        throw Refusal(changed == 0 ? "این ردیف در این فاصله تغییر کرده یا حذف شده است."
                                   : "ستون های نمایش داده شده برای شناختن این ردیف کافی نیستند.");
    transaction.commit();
}

} // namespace basewright
