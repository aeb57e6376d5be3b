#include "db/Database.h"

#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/UpdateAmong.h"

#include <algorithm>

namespace {

constexpr int branchCodes = 100;

/// In brackets, so that no caller need know which names are reserved words.
QString quoted(const QString& name)
{
    return name.startsWith('[') ? name : '[' + name + ']';
}

Sql whereClause(const Sql& condition)
{
    return condition.isEmpty() ? Sql() : Sql("WHERE") + condition;
}

void requireTransaction(const QString& table)
{
    if (!db::connection().inTransaction())
        throw std::logic_error("A key of " + table.toStdString() + " was taken outside a transaction");
}

/// Runs `store` in the open transaction, or else in one of its own.
Id whileWriting(const std::function<Id()>& store)
{
    if (db::connection().inTransaction())
        return store();
    Transaction transaction;
    const Id key = store();
    transaction.commit();
    return key;
}

} // namespace

db::Columns operator+(db::Columns first, const db::Columns& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

db::Expressions operator+(db::Expressions first, const db::Expressions& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

namespace db {

Table query(const Sql& statement)
{
    return connection().query(statement);
}

Row queryRow(const Sql& statement)
{
    return query(statement)[0];
}

Value queryValue(const Sql& statement)
{
    return queryRow(statement).at(0);
}

Row find(const QString& table, const QString& keyColumn, const Value& key)
{
    return queryRow(Sql("SELECT * FROM " + table + " WHERE " + keyColumn + " = ?", key));
}

bool exists(const QString& table, const Sql& where)
{
    return !query(Sql("SELECT 1 FROM " + table) + whereClause(where) + "LIMIT 1").isEmpty();
}

qint64 count(const QString& table, const Sql& where)
{
    return queryValue(Sql("SELECT COUNT(*) FROM " + table) + whereClause(where)).number();
}

qint64 execute(const Sql& statement)
{
    return connection().execute(statement);
}

qint64 update(const QString& table, const Columns& columns, const Sql& where)
{
    std::vector<Sql> assignments;
    for (const auto& [name, value] : columns)
        assignments.emplace_back(quoted(name) + " = ?", value);
    return execute(Sql("UPDATE " + quoted(table) + " SET ? WHERE ?", joined(assignments, ", "), where));
}

Table updateReturning(const QString& table, const Columns& columns, const Sql& where, const Sql& returning)
{
    std::vector<Sql> assignments;
    for (const auto& [name, value] : columns)
        assignments.emplace_back(quoted(name) + " = ?", value);
    return query(
        Sql("UPDATE " + quoted(table) + " SET ? WHERE ? RETURNING ?", joined(assignments, ", "), where, returning));
}

qint64 updateAmong(const QString& table, const Sql& assignments, const QString& keyColumn, const Sql& keys)
{
    return execute(Sql("WITH Chosen (Id) AS MATERIALIZED (?) UPDATE " + quoted(table) + " SET ? WHERE " +
                           quoted(keyColumn) + " IN (SELECT Id FROM Chosen)",
                       keys, assignments));
}

qint64 remove(const QString& table, const Sql& where)
{
    return execute(Sql("DELETE FROM " + quoted(table) + " WHERE ?", where));
}

void insert(const QString& table, const Columns& columns)
{
    QString text = "INSERT INTO " + quoted(table) + " (";
    std::vector<Value> values;
    values.reserve(columns.size());
    for (const auto& [name, value] : columns) {
        if (!values.empty())
            text += u", ";
        text += quoted(name);
        values.push_back(value);
    }
    execute(Sql(text + ") VALUES (?)", listOf(values)));
}

Table insertSelected(const QString& table, const Expressions& columns, const Sql& source, const Sql& returning)
{
    return query(insertSelecting(table, columns, source, returning));
}

Sql insertSelecting(const QString& table, const Expressions& columns, const Sql& source, const Sql& returning)
{
    QStringList names;
    std::vector<Sql> expressions;
    for (const auto& [name, expression] : columns) {
        names << quoted(name);
        expressions.push_back(expression);
    }
    return Sql("INSERT INTO " + quoted(table) + " (" + names.join(", ") + ") SELECT ? ? RETURNING ?",
               joined(expressions, ", "), source, returning);
}

Expressions asExpressions(const Columns& columns)
{
    Expressions expressions;
    for (const auto& [name, value] : columns)
        expressions.emplace_back(name, Sql::bound(value));
    return expressions;
}

Id insertNumbered(const QString& table, const QString& keyColumn, const Columns& columns)
{
    return whileWriting([&] {
        const Id key = TLib::NewMaxKey(keyColumn, table);
        insert(table, Columns{{keyColumn, key}} + columns);
        return key;
    });
}

Id insertAtBranch(const QString& table, const QString& keyColumn, const Columns& columns)
{
    return whileWriting([&] {
        const Id key = nextBranchKey(table, keyColumn);
        Columns own{{keyColumn, key}};
        if (std::ranges::none_of(columns, [](const auto& column) { return column.first == "BranchId"; }))
            own.emplace_back("BranchId", VRVar::CurrentBranchId);
        insert(table, own + columns);
        return key;
    });
}

Id nextBranchKey(const QString& table, const QString& keyColumn)
{
    return nextBranchKeys({{table, keyColumn}})[0];
}

std::vector<Id> nextBranchKeys(const std::vector<KeyOf>& tables)
{
    return branchKeysIn(queryRow(Sql("SELECT ?", nextBranchKeyColumns(tables))), tables);
}

Sql nextBranchKeyColumns(const std::vector<KeyOf>& tables)
{
    requireTransaction(tables[0].first);
    const Id branch = VRVar::CurrentBranchId;
    if (branch < 0 || branch >= branchCodes)
        throw Failure("كد شعبه نا معتبر است");

    // By the key's own digits, not by BranchId: a row that has moved to another branch keeps its key taken. From the
    // end of the table's _BranchKey index; by a range, since PostgreSQL drops from the order what equals a value, and
    // would then walk the primary key from its end past the rows of every other branch.
    std::vector<Sql> largest;
    for (const auto& [table, keyColumn] : tables) {
        const QString digits = keyColumn + " % 100";
        largest.emplace_back("(SELECT " + keyColumn + " FROM " + quoted(table) + " WHERE " + digits +
                                 " BETWEEN ? AND ? ORDER BY " + digits + " DESC, " + keyColumn +
                                 " DESC LIMIT 1) AS Largest" + keyColumn,
                             branch, branch);
    }
    return joined(largest, ", ");
}

std::vector<Id> branchKeysIn(const Row& row, const std::vector<KeyOf>& tables)
{
    std::vector<Id> keys;
    for (const auto& [table, keyColumn] : tables) {
        const QString column = "Largest" + keyColumn;
        if (!row.has(column))
            throw std::logic_error("The row brings no " + column.toStdString());
        const Value stored = row[column];
        if (!stored.isNull() && stored.number() < branchCodes)
            throw Failure("اطلاعات جدول نامعتبر است");
        keys.push_back(stored.isNull() ? branchCodes + VRVar::CurrentBranchId : stored.number() + branchCodes);
    }
    return keys;
}

Id proposedKey(const QString& table, const QString& column, const Sql& where)
{
    // Not MAX: where PostgreSQL expects few rows, as in a year that it has no statistics of yet, it reads them all.
    const Sql largest("SELECT " + column + " FROM " + quoted(table) + " WHERE ? ORDER BY 1 DESC LIMIT 1",
                      allOf({where, Sql(column + " IS NOT NULL")}));
    return queryValue(largest).number() + 1;
}

void requireUnused(const QStringList& columns, const Value& key)
{
    for (const QString& column : columns) {
        if (exists(column.section('.', 0, 0), equals(column, key)))
            throw DatabaseError(DatabaseError::Kind::InUse, key.text() + " is still in " + column);
    }
}

} // namespace db

Id TLib::NewMaxKey(const QString& KeyField, const QString& TableName, const Sql& WhereClause)
{
    requireTransaction(TableName);
    return db::proposedKey(TableName, KeyField, WhereClause);
}

Id TLib::NewMaxKeyInBranch(const QString& KeyField, const QString& TableName, Id BranchId)
{
    return NewMaxKey(KeyField, TableName, equals("BranchId", BranchId));
}

bool TLib::ExecSql(const Sql& Text)
{
    return bool(operation([&] { db::execute(Text); }));
}

bool TLib::CheckExistValue(const QString& Field, const QString& Table, const Value& value)
{
    return db::exists(Table, equals(Field, value));
}
