#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "db/Transaction.h"

/// Reading and writing on the program's connection. All of it throws `DatabaseError`; an `operation` or an action
/// turns that into a message. Names of tables and columns come from the program, never from the user.
namespace db {

/// Columns with their values: `{{"Amount", amount}, {"Cmnt", note}}`.
using Columns = std::vector<std::pair<QString, Value>>;
/// Columns with what each is given by a statement that reads: `{{"Family", Sql("Person.Family")}}`.
using Expressions = std::vector<std::pair<QString, Sql>>;

Table query(const Sql& statement);
/// The first row, or the missing row.
Row queryRow(const Sql& statement);
/// The first column of the first row, or NULL.
Value queryValue(const Sql& statement);

/// The row of `table` whose `keyColumn` is `key`, or the missing row.
Row find(const QString& table, const QString& keyColumn, const Value& key);
bool exists(const QString& table, const Sql& where);
qint64 count(const QString& table, const Sql& where = {});

/// These three return the number of rows changed.
qint64 execute(const Sql& statement);
qint64 update(const QString& table, const Columns& columns, const Sql& where);
/// The same, giving back the rows that it changed with the columns of `returning`: one statement where an update and
/// a read would be two. `returning` may read other tables by subqueries.
Table updateReturning(const QString& table, const Columns& columns, const Sql& where, const Sql& returning);
qint64 remove(const QString& table, const Sql& where);
void insert(const QString& table, const Columns& columns);
/// Inserts a row for each row that `source` finds (from its FROM on), each column given by its expression, and
/// gives back the `returning` columns of those inserted: one statement where a read and an insert would be two.
Table insertSelected(const QString& table, const Expressions& columns, const Sql& source, const Sql& returning);
/// Its statement, to build once and run for many rows (`Sql::withFirstValues`).
Sql insertSelecting(const QString& table, const Expressions& columns, const Sql& source, const Sql& returning);
/// The columns, each given its value.
Expressions asExpressions(const Columns& columns);

/// Inserts under the largest key plus one, and returns that key.
Id insertNumbered(const QString& table, const QString& keyColumn, const Columns& columns);
/// Inserts under this branch's next key and returns it. Fills `BranchId` unless `columns` does.
Id insertAtBranch(const QString& table, const QString& keyColumn, const Columns& columns);

/// This branch's next key of `table`: a running number followed by the two digits of the branch (101, 201, ...).
/// It stays free only within the transaction, so there must be one.
Id nextBranchKey(const QString& table, const QString& keyColumn);
/// A table and its key column.
using KeyOf = std::pair<QString, QString>;
/// The same for several tables, read by one statement.
std::vector<Id> nextBranchKeys(const std::vector<KeyOf>& tables);
/// What `nextBranchKeys` reads, as columns that a statement which reads something else brings along; `branchKeysIn`
/// takes the keys from its row.
Sql nextBranchKeyColumns(const std::vector<KeyOf>& tables);
std::vector<Id> branchKeysIn(const Row& row, const std::vector<KeyOf>& tables);
/// The largest value of `column` plus one, as a number to propose. Another computer may take it first.
Id proposedKey(const QString& table, const QString& column, const Sql& where = {});

/// Where no foreign key can guard a delete, because 0 stands for "none": throws the same `InUse` error if any of
/// the columns, each written "Table.Column", holds `key`.
void requireUnused(const QStringList& columns, const Value& key);

} // namespace db

/// Beside `Value` and `Sql`, where the lookup of operators finds them.
db::Columns operator+(db::Columns first, const db::Columns& second);
db::Expressions operator+(db::Expressions first, const db::Expressions& second);

namespace TLib {

/// The largest value plus one; 1 for none. It stays free only within the transaction, so there must be one.
Id NewMaxKey(const QString& KeyField, const QString& TableName, const Sql& WhereClause = {});
Id NewMaxKeyInBranch(const QString& KeyField, const QString& TableName, Id BranchId);

/// One statement as a whole `operation`: a failure is shown and gives false.
bool ExecSql(const Sql& Text);

bool CheckExistValue(const QString& Field, const QString& Table, const Value& value);

} // namespace TLib
