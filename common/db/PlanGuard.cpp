#include "db/PlanGuard.h"

#include "db/Connection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>

namespace db::plans {

const QStringList growingTables = {
    // Donors and what each of them has.
    "Person", "PersonTag", "PersonGroup", "PersonProperty", "YadAvari", "LogCall", "vo_Volunteer",
    "vo_VolunteerActivity", "vo_VolunteerSkill", "vo_VolunteerProjeh", "vo_VolunteerPic",
    // Subscriptions, boxes and their placements, requests and changes.
    "Eshterak", "EshterakChange", "ZebhEshterak", "Gholak", "GholakPerson", "GholakRequest", "GholakRequestChange",
    // The receipts of every line, and what they hold.
    "EshterakGhabz", "GholakGhabz", "GholakGroup", "GholakGroupDetails", "Cash", "OrderGhabz", "ProductOrder",
    "Ceremony", "CeremonyOwner", "ZebhGhabz", "ZebhOrder",
    // Both ledgers, credits and deposits.
    "PersonAcc", "MamorAcc", "Etebary", "Variz",
    // The agents' evaluations, rewards and faults.
    "Arzyaby", "Tashvigh", "Takhalof",
    // Messages and logs.
    "SMSSend", "Log", "LogData",
    // What the accounting packages have been given.
    "VoucherExport"};

const std::vector<WholeRead> wholeReads = {
    // Rare work of the administrator.
    {"", R"(= REPLACE\(REPLACE\()", "Basewright's mend of yeh and kaf rewrites every text of every table"},
    {"Log", R"(^DELETE FROM Log$)", "Basewright clears the log"},
    {"",
     R"(^DELETE FROM \[(Girandeh|Hesab|Kala|PardakhtType|CeremonyGroup|CeremonyType|Place|HazfType|GholakType|)"
     R"(Street|NahveSefaresh|PostNames|PreNames|Rate|Product|YadAvariType|AnimalType|ZebhBabat|vo_\w+)\] WHERE)",
     "deleting an entry of a code list: the engine makes sure that no row names it any more"},
    {"", R"(^SELECT 1 FROM \w+ WHERE \w+\.\w+ = \? LIMIT 1$)",
     "before an agent, a user, a street or a code is deleted, each column that may name it is looked through"},
    {"", R"(^SELECT 1 FROM (Ceremony WHERE PlaceId|ProductOrder WHERE ProductId) = \? LIMIT 1$)",
     "before a place or a product is deleted"},
    {"", R"(^SELECT (\w*UserId) FROM \[\w+\] WHERE \(\1 IS NOT NULL\) ORDER BY 1 DESC LIMIT 1$)",
     "a new user's number passes every number that a row of history holds"},
    {"", R"(^UPDATE \[\w+\] SET \[(\w*UserId)\] = \? WHERE \(*(\w+\.)?\1 = \?)",
     "a user's new number reaches every row"},
    {"", R"(^UPDATE \[\w+\] SET \[StreetId\] = \? WHERE StreetId = \?$)", "merging two streets"},
    {"Person", R"(^UPDATE \[Person\] SET \[(Cash|Eshterak|Gholak)\] = \? WHERE \1 IS NULL$)",
     "before each filter of the donor operations page, a donor without a line flag is given 0"},
    // Searches for a part of a text, which no index serves; the benchmark's floor does the same.
    {"Person", R"(LIKE \? ESCAPE '!')", "a search for a part of a donor's name, number or address"},
    {"CeremonyOwner", R"(LIKE \? ESCAPE '!')", "a search for a part of a ceremony owner's name"},
    {"Person", R"(^SELECT \* FROM Person WHERE \(\(PersonId <> \?\) AND .*Mobile IN \(\?)",
     "the duplicate finder looks for a donor's numbers in any of the six telephone columns"},
    {"Person", R"(SUBSTR\(BirthDate, 6, 5\) = \?)", "the birthday greetings look for a day of the year"},
    {"Person", R"(^SELECT PersonId FROM Person$)", "a message to every donor"},
    // Lists and reports of a whole table, which the clerk narrows by filters that no index serves.
    {"Person", R"(^SELECT \* FROM Person WHERE .*ORDER BY (\(Family\) COLLATE Persian|PersonId$))",
     "the donor lists, in Persian order"},
    {"Person", R"(^SELECT Person\.\*, RateName FROM Person )", "the donor search screen's list"},
    {"Person", R"(^SELECT Person\.PersonId, PreNameText, Name, Family, PostNameText, )", "the donor operations page"},
    {"Person", R"(^UPDATE \[Person\] SET \[Selected\] = \? WHERE \(+Selected <> \?\))",
     "marking every donor of the operations page"},
    {"Cash", R"(^UPDATE \[Cash\] SET \[Selected\] = \? WHERE Selected <> 0$)", "clearing the marks of a list"},
    {"", R"(^SELECT (VolunteerId, |DISTINCT )Person\.PersonId, Name, Family, FatherName, .* FROM vo_Volunteer JOIN )",
     "the volunteers' list and search"},
    {"", R"(^SELECT Person\.PersonId, (Name, Family, Person\.Mobile|COALESCE\(Name, ''\)))",
     "the box requests' lists of donors"},
    {"", R"(^SELECT (\* FROM \(SELECT )?Eshterak\.\*, )", "the subscription lists"},
    {"", R"(^SELECT (A\.GhabzTypeId, |Eshterak\.GhabzTypeId, |Street\.MamorVosoolId, Eshterak\.GhabzTypeId))",
     "the subscriptions' reports, which sum every subscription"},
    {"", R"(^SELECT \* FROM \(SELECT Eshterak\.\*, GhabzTypeName, \(SELECT COUNT\(\*\))", "an agent's subscriptions"},
    {"Eshterak", R"(^SELECT Street\.StreetId, StreetName, MamorVosoolId, )", "the streets with their subscriptions"},
    {"Eshterak", R"(^SELECT EshterakId(, MamorVosoolId)? FROM Eshterak (LEFT JOIN Street .*)?WHERE Hazf = )",
     "a run bills, and first brings back, every running subscription of its streets"},
    {"ZebhEshterak", R"(^SELECT ZebhEshterakId FROM ZebhEshterak WHERE ZebhEshterak\.EshterakState = 0 )",
     "a run brings back every sacrifice subscription whose pause has ended"},
    {"Eshterak", R"(^UPDATE \[Eshterak\] SET \[(ReActiveDate|StreetRadif)\] = \? WHERE (ReActiveDate = ''|Hazf = 1)$)",
     "settling the subscriptions' routes and dates"},
    {"GholakPerson", R"(^UPDATE \[GholakPerson\] SET \[StreetRadif\] = \? WHERE Hazf = 1 )",
     "settling the boxes' routes"},
    {"", R"(^UPDATE (GholakPerson|Eshterak) SET StreetRadif = Route\.Place FROM )", "renumbering the routes"},
    {"", R"(^SELECT A\.GhabzTypeId, A\.GhabzTypeName, A\.MonthTypeId, )", "the receipts' report of two periods"},
    {"", R"(^SELECT EshterakGhabz\.\*, GhabzTypeName, MonthTypeName, )", "the subscription receipts' lists"},
    {"",
     R"(^SELECT (\* FROM \(SELECT )?(GholakPerson\.\*|Gholak\.\*|Gholak\.GholakId, PersonId|GholakTypeId, GholakTypeName))",
     "the box and placement lists and reports"},
    {"", R"(^SELECT (GholakGhabz\.\*|GholakGhabz\.Year, GholakTakhliehTypeId|GholakTakhliehTypeId, ))",
     "the box receipts' lists and reports"},
    {"", R"(^SELECT GholakRequest\.\*, )", "the box requests' list"},
    {"", R"(^SELECT G\.\*, GholakGroupStateName, )", "the counting batches' list"},
    {"", R"(FROM vw_AllGhabz G .*WHERE \(+G\.VosoolDate IS NOT NULL\))",
     "the shift report and its vouchers join the receipts of their days to every subscription and donor"},
    {"", R"(^SELECT Cash\.\*, BranchName, )", "the one-off receipts' lists"},
    {"", R"(^SELECT Totals\.\*, Name, Family, )", "the orderers' list, with the totals of each"},
    {"", R"(^SELECT (OrderGhabz\.\*|ProductOrder\.\*|CeremonyDate, CeremonyTime, ))",
     "the order receipts' and orders' lists and reports"},
    {"", R"(^SELECT Ceremony\.\*, )", "the ceremonies' list"},
    {"CeremonyOwner", R"(^SELECT \* FROM CeremonyOwner WHERE 1 = 1 ORDER BY )", "the ceremony owners' list"},
    {"", R"(^SELECT (ZebhGhabz\.\*|ZebhEshterak\.\*|ZebhGhabz\.Year, |Receipt\.\*, ZebhGhabzStateName))",
     "the sacrifice lists and reports"},
    {"ZebhEshterak", R"(^(SELECT 1 FROM|UPDATE) ZebhEshterak .*WHERE \(+ZebhBabatId = \? AND AnimalTypeId = \?)",
     "a new price of a purpose and an animal reaches their running subscriptions"},
    {"", R"(^SELECT (Arzyaby|Remark)\.\*, )", "the evaluations' and the remarks' lists"},
    {"", R"(^SELECT Variz\.\*, )", "an agent's deposits of a year"},
    {"", R"(^SELECT YadAvariId, AccTypeName, )", "the reminders' list"},
};

namespace {

struct Watch {
    std::function<bool()> isTheProgramAsking;
    std::function<void(const Fault&)> report;
    QSet<QString> judged;
};
Watch* watch = nullptr;

bool isGrowing(const QString& table)
{
    return growingTables.contains(table, Qt::CaseInsensitive);
}

/// As the schema writes it: PostgreSQL's plans write names in small letters.
QString schemaName(const QString& table)
{
    for (const QString& growing : growingTables) {
        if (growing.compare(table, Qt::CaseInsensitive) == 0)
            return growing;
    }
    return table;
}

/// A plan names a table by the name or the alias that the statement gives it.
QHash<QString, QString> tablesByAlias(const QString& statement)
{
    static const QRegularExpression named(R"((?i)\b(\w+)\]?(?=\s+(?:AS\s+)?(\w+)))");
    QHash<QString, QString> tables;
    for (const auto& match : named.globalMatch(statement)) {
        if (isGrowing(match.captured(1)))
            tables.insert(match.captured(2).toLower(), match.captured(1));
    }
    return tables;
}

bool isPlanned(const QString& statement)
{
    static const QRegularExpression planned(R"((?i)^\s*\(*\s*(SELECT|WITH|INSERT|UPDATE|DELETE|REPLACE|VALUES)\b)");
    return planned.match(statement).hasMatch();
}

/// SQLite names each step: "SCAN x", "SCAN x USING COVERING INDEX i", "SEARCH x USING INDEX i (c=?)", and builds an
/// automatic index by reading the table whole.
std::vector<Fault> sqliteFaults(Connection& connection, const Sql& statement)
{
    const Table plan = connection.queryAside(Sql("EXPLAIN QUERY PLAN") + statement);
    const QHash<QString, QString> aliases = tablesByAlias(statement.text());
    static const QRegularExpression step(R"(^(SCAN|SEARCH) (\w+)(.*)$)");
    // The largest key, as db::proposedKey asks for it: the top of its index, where a scan stops at once.
    static const QRegularExpression largestKey(
        R"(^SELECT (\w+) FROM \[?\w+\]? WHERE \(\1 IS NOT NULL\) ORDER BY 1 DESC LIMIT 1$)");
    const bool isLargestKey = largestKey.match(statement.text()).hasMatch();
    QStringList steps;
    QStringList read;
    for (const Row& row : plan) {
        const QString detail = row.text("detail");
        steps << detail;
        const auto match = step.match(detail);
        if (!match.hasMatch() || (match.captured(1) == "SEARCH" && !match.captured(3).contains("AUTOMATIC")) ||
            (isLargestKey && match.captured(3).contains("INDEX")))
            continue;
        const QString table =
            schemaName(isGrowing(match.captured(2)) ? match.captured(2) : aliases.value(match.captured(2).toLower()));
        if (!table.isEmpty() && !read.contains(table))
            read << table;
    }
    std::vector<Fault> faults;
    for (const QString& table : read)
        faults.push_back({table, statement.text(), steps.join('\n')});
    return faults;
}

/// An index read in its order with no condition stops at once under a limit, unless it filters its rows.
void postgresFaultsOf(const QJsonObject& node, bool limited, QStringList& read)
{
    const QString type = node["Node Type"].toString();
    const QString table = node["Relation Name"].toString();
    const bool wholeIndex = (type == "Index Scan" || type == "Index Only Scan") && !node.contains("Index Cond") &&
                            (!limited || node.contains("Filter"));
    if ((type == "Seq Scan" || wholeIndex) && isGrowing(table) && !read.contains(schemaName(table)))
        read << schemaName(table);
    for (const QJsonValue child : node["Plans"].toArray())
        postgresFaultsOf(child.toObject(), type == "Limit", read);
}

/// The server prepares no EXPLAIN, so the values stand in the text, as the driver writes them.
Sql withValuesWritten(const Connection& connection, const Sql& statement)
{
    const QSqlDriver& driver = *connection.handle().driver();
    const auto written = [&](const Value& value) -> QString {
        switch (value.kind()) {
        case Value::Kind::Null:
            return "NULL";
        case Value::Kind::Integer:
            return QString::number(value.number());
        case Value::Kind::Real:
            return QString::number(value.real(), 'g', 17);
        case Value::Kind::Text: {
            QSqlField field("", QMetaType(QMetaType::QString));
            field.setValue(value.text());
            return driver.formatValue(field);
        }
        case Value::Kind::Bytes: {
            QSqlField field("", QMetaType(QMetaType::QByteArray));
            field.setValue(value.bytes());
            return driver.formatValue(field);
        }
        }
        return "NULL";
    };
    static const QRegularExpression token(R"((?s)--[^\n]*|/\*.*?\*/|'[^']*'|"[^"]*"|\?)");
    const QString& text = statement.text();
    auto value = statement.values().begin();
    QString result;
    qsizetype done = 0;
    for (const auto& match : token.globalMatch(text)) {
        if (match.captured() != "?" || value == statement.values().end())
            continue;
        result += text.sliced(done, match.capturedStart() - done) + written(*value++);
        done = match.capturedEnd();
    }
    return Sql(result + text.sliced(done));
}

/// The rows of `explain` with sequential scans disabled. Within a transaction a savepoint keeps a failed plan from
/// spoiling it.
Table postgresPlan(Connection& connection, const Sql& explain)
{
    const bool within = connection.inTransaction();
    connection.run(within ? "SAVEPOINT plan_guard; SET LOCAL enable_seqscan = off" : "SET enable_seqscan = off");
    const auto reset = qScopeGuard([&] {
        connection.run(within ? "ROLLBACK TO SAVEPOINT plan_guard; RELEASE SAVEPOINT plan_guard"
                              : "RESET enable_seqscan");
    });
    return connection.queryAside(explain);
}

/// With sequential scans disabled, the server still takes one where no index serves the statement, and reads an
/// index whole only for its order.
std::vector<Fault> postgresFaults(Connection& connection, const Sql& statement)
{
    const Sql written = withValuesWritten(connection, statement);
    const Table plan = postgresPlan(connection, Sql("EXPLAIN (FORMAT JSON)") + written);
    QStringList read;
    const QJsonArray plans = QJsonDocument::fromJson(plan[0].at(0).text().toUtf8()).array();
    for (const QJsonValue each : plans)
        postgresFaultsOf(each.toObject()["Plan"].toObject(), false, read);
    if (read.isEmpty())
        return {};

    QStringList lines;
    for (const Row& row : postgresPlan(connection, Sql("EXPLAIN") + written))
        lines << row.at(0).text();
    std::vector<Fault> faults;
    for (const QString& table : read)
        faults.push_back({table, statement.text(), lines.join('\n')});
    return faults;
}

bool isListed(const Fault& fault)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const WholeRead& read : wholeReads)
            compiled.emplace_back(QString::fromUtf8(read.statement));
        return compiled;
    }();
    const QString statement = fault.statement.simplified();
    for (int entry = 0; entry < std::ssize(wholeReads); ++entry) {
        const QString table = QString::fromUtf8(wholeReads[entry].table);
        if ((table.isEmpty() || fault.table.compare(table, Qt::CaseInsensitive) == 0) &&
            patterns[entry].match(statement).hasMatch())
            return true;
    }
    return false;
}

void judge(Connection& connection, const Sql& statement)
{
    if (!isPlanned(statement.text()))
        return;
    QString key = statement.text();
    for (const Value& value : statement.values())
        key += QChar(int(value.kind()));
    if (watch->judged.contains(key) || !watch->isTheProgramAsking())
        return;
    watch->judged.insert(key);
    try {
        for (const Fault& fault : faultsOf(connection, statement))
            watch->report(fault);
    } catch (const DatabaseError& error) {
        watch->report({"", statement.text(), QString::fromStdString(error.what())});
    }
}

} // namespace

QString Fault::message() const
{
    if (table.isEmpty())
        return QString("The statement\n    %1\ncould not be planned: %2").arg(statement.simplified(), plan);
    return QString("The statement\n    %1\nreads the growing table %2 with no index to serve it:\n%3\n"
                   "Give %2 an index that serves it (database/), or, if it must read the table whole, add it with "
                   "its reason to db::plans::wholeReads (common/db/PlanGuard.cpp).")
        .arg(statement.simplified(), table, plan);
}

std::vector<Fault> faultsOf(Connection& connection, const Sql& statement)
{
    const QString driver = connection.engine().driver();
    if (driver != "QPSQL" && driver != "QSQLITE")
        return {}; // the database of another program, such as the accounts
    std::vector<Fault> faults =
        driver == "QPSQL" ? postgresFaults(connection, statement) : sqliteFaults(connection, statement);
    std::erase_if(faults, isListed);
    return faults;
}

Guard::Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report)
{
    watch = new Watch{std::move(isTheProgramAsking), std::move(report), {}};
    Connection::afterFirstRun = judge;
}

Guard::~Guard()
{
    Connection::afterFirstRun = nullptr;
    delete std::exchange(watch, nullptr);
}

} // namespace db::plans
