#pragma once

#include "db/Sql.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace db {

class Connection;

/// Whether an index serves each statement that reads a table which grows with the office's years. The tests judge
/// every statement that they make the program run, the first time that the program runs it: on SQLite no plan may
/// SCAN a growing table, and on PostgreSQL, with sequential scans disabled, none may read one by a `Seq Scan` or by
/// an index scan without an `Index Cond`. See docs/speed.md.
namespace plans {

/// The tables that grow with the years, as the schema names them.
extern const QStringList growingTables;

/// The columns of growing tables that tell only a row's kind (the record or line that it belongs to, a package): the
/// rows of every year share their few values, so that an index read by them alone reads the table.
extern const QHash<QString, QStringList> kinds;

/// Statements that read a growing table whole on purpose.
struct WholeRead {
    const char* tables; ///< A regular expression of the tables that it reads whole, as `growingTables` names them.
    /// A regular expression that the whole of the statement's shape (`shapeOf`) matches. In it, "{conditions on
    /// COLUMNS}" stands for the filters of a list: conditions joined by AND, OR and NOT that test only the columns
    /// that the regular expression COLUMNS matches, so that a new filter is judged.
    const char* statement;
    const char* reason;
};
/// The statements that may read a growing table whole, each with its reason.
extern const std::vector<WholeRead> wholeReads;

/// A read of a growing table that no index serves.
struct Fault {
    QString table;
    QString statement;
    QString plan;

    /// What a developer must read: the statement, the table, the plan and what to do.
    QString message() const;
};

/// The statement's text with single blanks, and each value written in it (a number, a quoted text) as `?`, like
/// those that are bound.
QString shapeOf(const QString& statement);
/// Whether `statement` was made as a declared whole read of `table` (`Sql::readingWhole`).
bool isDeclared(const Sql& statement, const QString& table);
/// Whether `fault` is a whole read of `wholeReads`.
bool isListed(const Fault& fault);

/// The faults of the plan of `statement` on `connection`, less the whole reads that are listed or declared.
std::vector<Fault> faultsOf(Connection& connection, const Sql& statement);

/// While it lives, every statement is judged once in the process, the first time that `isTheProgramAsking` says
/// that the program's code runs it and not a test's (a test may have run it first, on the same connection), and
/// `report` is told of each fault. A guard made while another lives stands in for it until it ends. Without one,
/// the program pays nothing.
class Guard {
public:
    Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

} // namespace plans
} // namespace db
