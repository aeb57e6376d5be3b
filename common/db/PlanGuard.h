#pragma once

#include "db/Sql.h"

#include <QStringList>
#include <functional>

namespace db {

class Connection;

/// Whether an index serves each statement that reads a table which grows with the office's years. The tests judge
/// every statement that they make the program run, the first time that a connection runs it: on SQLite no plan may
/// SCAN a growing table, and on PostgreSQL, with sequential scans disabled, none may read one by a `Seq Scan` or by
/// an index scan without an `Index Cond`. See docs/speed.md.
namespace plans {

/// The tables that grow with the years, as the schema names them.
extern const QStringList growingTables;

/// Statements that read a growing table whole on purpose.
struct WholeRead {
    const char* table;     ///< Empty for any.
    const char* statement; ///< A regular expression found in the statement's text, with single blanks.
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

/// The faults of the plan of `statement` on `connection`, less the whole reads that are listed.
std::vector<Fault> faultsOf(Connection& connection, const Sql& statement);

/// While it lives, every statement is judged the first time that a connection runs it, once in the process, if
/// `isTheProgramAsking` says that the program's code asks for it and not a test's, and `report` is told of each
/// fault. Without one, the program pays nothing.
class Guard {
public:
    Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

} // namespace plans
} // namespace db
