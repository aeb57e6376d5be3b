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
    "Person", "PersonNumberPart", "PersonTag", "PersonGroup", "PersonProperty", "YadAvari", "LogCall", "vo_Volunteer",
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
    "SMSSend", "BirthdayGreeting", "Log", "LogData",
    // What the accounting packages have been given.
    "VoucherExport"};

const QHash<QString, QStringList> kinds = {{"SMSSend", {"ObjectName", "PartName"}},
                                           {"Log", {"TableIdName"}},
                                           {"LogData", {"TableName"}},
                                           {"LogCall", {"TableName"}},
                                           {"YadAvari", {"AccTypeId"}},
                                           {"PersonAcc", {"AccTypeId"}},
                                           {"MamorAcc", {"AccTypeId"}},
                                           {"Etebary", {"AccTypeId"}},
                                           {"VoucherExport", {"Package", "AccTypeId"}}};

const std::vector<WholeRead> wholeReads = {
    // Rare work of the administrator.
    {R"(\w+)",
     R"-(UPDATE "\w+" SET "(\w+)" = REPLACE\(REPLACE\("\1", \?, \?\), \?, \?\) )-"
     R"-(WHERE "\1" <> REPLACE\(REPLACE\("\1", \?, \?\), \?, \?\))-",
     "Basewright's mend of yeh and kaf rewrites every text of every table"},
    {"Log", R"(DELETE FROM Log)", "Basewright clears the log"},
    {R"(\w+)",
     R"(DELETE FROM \[(Girandeh|Hesab|Kala|PardakhtType|CeremonyGroup|CeremonyType|Place|HazfType|GholakType|)"
     R"(Street|NahveSefaresh|PostNames|PreNames|Rate|Product|YadAvariType|AnimalType|ZebhBabat|vo_\w+)\] WHERE \w+Id = \?)",
     "deleting an entry of a code list: the engine makes sure that no row names it any more"},
    {R"(\w+)", R"(SELECT \? FROM (\w+) WHERE \1\.\w+ = \? LIMIT \?)",
     "before an agent, a user, a street or a code is deleted, each column that may name it is looked through"},
    {"Ceremony|ProductOrder", R"(SELECT \? FROM (Ceremony WHERE PlaceId|ProductOrder WHERE ProductId) = \? LIMIT \?)",
     "before a place or a product is deleted"},
    {R"(\w+)", R"(SELECT (\w*UserId) FROM \[\w+\] WHERE \(\1 IS NOT NULL\) ORDER BY \? DESC LIMIT \?)",
     "a new user's number passes every number that a row of history holds"},
    {R"(\w+)", R"(UPDATE \[(\w+)\] SET \[(\w*UserId)\] = \? WHERE (\1\.)?\2 = \?)",
     "a user's new number reaches every row"},
    {R"(\w+)", R"(UPDATE \[\w+\] SET \[StreetId\] = \? WHERE StreetId = \?)", "merging two streets"},
    {"Person", R"(UPDATE \[Person\] SET \[(Cash|Eshterak|Gholak)\] = \? WHERE \1 IS NULL)",
     "before each filter of the donor operations page, a donor without a line flag is given 0"},
    // Work over a whole table that no list makes: a list declares what it reads whole where its statement is made.
    {"Person", R"(SELECT PersonId FROM Person)", "a message to every donor"},
    {"Cash", R"(UPDATE \[Cash\] SET \[Selected\] = \? WHERE Selected <> \?)", "clearing the marks of a list"},
    {"Eshterak",
     R"(SELECT EshterakId(, MamorVosoolId)? FROM Eshterak (LEFT JOIN Street ON Street\.StreetId = Eshterak\.StreetId )?)"
     R"(WHERE {conditions on Hazf|ReActiveDate|Street\.Active|MamorVosoolId|GhabzTypeId|EXISTS|SELECT|FROM|WHERE|)"
     R"(EshterakGhabz|Standing|Standing\.(Del|EshterakId|MonthTypeId|Year)|Eshterak\.EshterakId} )"
     R"(ORDER BY (\(StreetName\) COLLATE Persian NULLS FIRST, StreetRadif NULLS FIRST, Amount NULLS FIRST, )?EshterakId)",
     "a run bills, and first brings back, every running subscription of its streets"},
    {"ZebhEshterak",
     R"(SELECT ZebhEshterakId FROM ZebhEshterak WHERE ZebhEshterak\.EshterakState = \? AND )"
     R"(ZebhEshterak\.ReActiveDate <> \? AND ReActiveDate <= \? ORDER BY \?)",
     "a run brings back every sacrifice subscription whose pause has ended"},
    {"Eshterak", R"(UPDATE \[Eshterak\] SET \[(ReActiveDate|StreetRadif)\] = \? WHERE (ReActiveDate|Hazf) = \?)",
     "settling the subscriptions' routes and dates"},
    {"GholakPerson", R"(UPDATE \[GholakPerson\] SET \[StreetRadif\] = \? WHERE Hazf = \? AND StreetRadif IS NOT NULL)",
     "settling the boxes' routes"},
    {"Eshterak|GholakPerson",
     R"(UPDATE (GholakPerson|Eshterak) SET StreetRadif = Route\.Place FROM \(SELECT \w+, ROW_NUMBER\(\) OVER .*\) )"
     R"(Route WHERE Route\.(\w+) = \1\.\2)",
     "renumbering the routes"},
    {"Eshterak|Person",
     R"(SELECT (G\.AccTypeId|UserId, VosoolUser), .* FROM vw_AllGhabz G .*WHERE \(\(G\.VosoolDate IS NOT NULL\) )"
     R"(AND {conditions on G\.(Date|VosoolDate)}\)( AND VosoolUser IS NOT NULL GROUP BY UserId, VosoolUser, .*| ORDER BY G\.VosoolDate, .*))",
     "the shift report and its vouchers join the receipts of their days to every subscription and donor"},
    {"ZebhEshterak",
     R"((SELECT \? FROM|UPDATE) ZebhEshterak .*WHERE \(+ZebhBabatId = \? AND AnimalTypeId = \?\) AND )"
     R"(\(EshterakState = \?\)\)+( AND \(ZebhPrice [<>] \?\)\) LIMIT \?)?)",
     "a new price of a purpose and an animal reaches their running subscriptions"},
};

namespace {

struct Watch {
    std::function<bool()> isTheProgramAsking;
    std::function<void(const Fault&)> report;
    Watch* outer; ///< The guard that this one stands in for while it lives.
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

/// Whether the condition of an index read, as a plan writes it, tests only columns of `kinds`.
bool testsOnlyKinds(const QString& table, const QString& condition)
{
    const QStringList ofTable = kinds.value(table);
    // Names, less the values, the tables that qualify them, the casts and the words between them.
    static const QRegularExpression name(R"('(?:[^']|'')*'|::\w+|\b[A-Za-z_]\w*\b(?!\.))");
    static const QStringList words{"AND", "OR", "NOT", "IN", "IS", "NULL", "ANY", "ARRAY", "varying"};
    bool tested = false;
    for (const auto& match : name.globalMatch(condition)) {
        const QString word = match.captured();
        if (word.startsWith('\'') || word.startsWith(':') || words.contains(word, Qt::CaseInsensitive))
            continue;
        if (!ofTable.contains(word, Qt::CaseInsensitive))
            return false;
        tested = true;
    }
    return tested;
}

/// Whether PostgreSQL reads an index by nothing but the presence of its values, as for a MIN or a MAX.
bool testsOnlyPresence(const QString& condition)
{
    static const QRegularExpression comparison(R"([=<>~]|\bANY\b|\bIS NULL\b)");
    return condition.contains("IS NOT NULL") && !condition.contains(comparison);
}

bool isPlanned(const QString& statement)
{
    static const QRegularExpression planned(R"((?i)^\s*\(*\s*(SELECT|WITH|INSERT|UPDATE|DELETE|REPLACE|VALUES)\b)");
    return planned.match(statement).hasMatch();
}

/// The first value that `question` finds in the engine's catalogue, asked once in the process; NULL without a row.
Value catalogued(Connection& connection, const Sql& question)
{
    static QHash<QString, Value> known;
    QString key = question.text();
    for (const Value& value : question.values())
        key += QChar(0x1f) + value.text();
    if (!known.contains(key)) {
        const Table found = connection.queryAside(question);
        known.insert(key, found.isEmpty() ? Value() : found.value(0, 0));
    }
    return known.value(key);
}

/// Whether a SQLite index holds only the rows that its predicate chooses, such as the few paused subscriptions.
bool isPartialIndexOf(Connection& connection, const QString& table, const QString& index)
{
    return catalogued(connection, Sql("SELECT \"partial\" FROM pragma_index_list(?) WHERE name = ?", table, index))
        .flag();
}

/// SQLite names each step: "SCAN x", "SCAN x USING COVERING INDEX i", "SEARCH x USING INDEX i (c=?)", and builds an
/// automatic index by reading the table whole. A partial index read whole reads the part of the table that it holds.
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
        if (!match.hasMatch() || (isLargestKey && match.captured(3).contains("INDEX")))
            continue;
        const QString table =
            schemaName(isGrowing(match.captured(2)) ? match.captured(2) : aliases.value(match.captured(2).toLower()));
        const QString how = match.captured(3); // such as " USING INDEX i (a=? AND b>?) LEFT-JOIN"
        static const QRegularExpression lastCondition(R"(\(([^()]*)\)[^()]*$)");
        const QString condition = lastCondition.match(how).captured(1);
        // A search by no condition walks an index for a MIN or a MAX, and tests the statement's filter on each entry.
        static const QRegularExpression filtered(R"((?i)\bWHERE\b)");
        const bool walks = condition.isEmpty() && statement.text().contains(filtered);
        if (match.captured(1) == "SEARCH" && !how.contains("AUTOMATIC") && !testsOnlyKinds(table, condition) && !walks)
            continue;
        static const QRegularExpression index(R"(USING (?:COVERING )?INDEX (\w+))");
        if (const auto used = index.match(how);
            used.hasMatch() && isPartialIndexOf(connection, table, used.captured(1)))
            continue;
        if (!table.isEmpty() && !read.contains(table))
            read << table;
    }
    std::vector<Fault> faults;
    for (const QString& table : read)
        faults.push_back({table, statement.text(), steps.join('\n')});
    return faults;
}

/// Whether a bitmap holds a whole index: one read with no condition, unless a bitmap that it is combined with
/// narrows it.
bool isWholeBitmap(const QJsonObject& node)
{
    const QString type = node["Node Type"].toString();
    const QJsonArray children = node["Plans"].toArray();
    const auto whole = [](const QJsonValue& child) { return isWholeBitmap(child.toObject()); };
    if (type == "Bitmap Index Scan")
        return !node.contains("Index Cond");
    if (type == "BitmapAnd")
        return std::all_of(children.begin(), children.end(), whole);
    return std::any_of(children.begin(), children.end(), whole);
}

/// The first column of a PostgreSQL index; empty where it is an expression, which plans write in their own way.
QString leadingColumn(Connection& connection, const QString& index)
{
    return catalogued(connection, Sql("SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid"
                                      " LEFT JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0]"
                                      " WHERE c.relname = ?",
                                      index))
        .text();
}

/// Whether a PostgreSQL index holds only the rows that its predicate chooses, such as the few paused subscriptions.
bool isPartial(Connection& connection, const QString& index)
{
    return catalogued(connection, Sql("SELECT CASE WHEN i.indpred IS NULL THEN 0 ELSE 1 END FROM pg_index i"
                                      " JOIN pg_class c ON c.oid = i.indexrelid WHERE c.relname = ?",
                                      index))
        .flag();
}

/// Whether an index read tests the first column of its index: PostgreSQL also reads an index whole to test a later
/// column of each entry.
bool testsItsLead(Connection& connection, const QJsonObject& node)
{
    const QString lead = leadingColumn(connection, node["Index Name"].toString());
    return lead.isEmpty() ||
           node["Index Cond"].toString().contains(QRegularExpression("\\b" + QRegularExpression::escape(lead) + "\\b"));
}

/// Whether a bitmap heap scan's bitmap reads an index past its first column.
bool readsPastTheLead(Connection& connection, const QJsonObject& node)
{
    for (const QJsonValue child : node["Plans"].toArray()) {
        const QJsonObject bitmap = child.toObject();
        if ((bitmap["Node Type"] == "Bitmap Index Scan" && bitmap.contains("Index Cond") &&
             !testsItsLead(connection, bitmap)) ||
            readsPastTheLead(connection, bitmap))
            return true;
    }
    return false;
}

/// A growing table that a step of a plan reads whole, by the name or the alias that the plan writes.
struct WholeStep {
    QString table;
    QString alias;
};

/// The single column of a PostgreSQL table's primary key; empty where it has none or more.
QString keyColumn(Connection& connection, const QString& table)
{
    return catalogued(connection, Sql("SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid"
                                      " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0]"
                                      " WHERE c.relname = ? AND i.indisprimary AND i.indnatts = 1",
                                      table.toLower()))
        .text();
}

/// Whether a step of the subtree tests a condition of its own: an index's, a recheck's or a filter's.
bool isNarrowed(const QJsonObject& node)
{
    if (node.contains("Index Cond") || node.contains("Recheck Cond") || node.contains("Filter"))
        return true;
    const QJsonArray children = node["Plans"].toArray();
    return std::any_of(children.begin(), children.end(),
                       [](const QJsonValue& child) { return isNarrowed(child.toObject()); });
}

/// Whether the join's condition equates the key of the table that `step` reads with something of the other side.
bool reachesByKey(Connection& connection, const QString& condition, const WholeStep& step)
{
    const QString key = keyColumn(connection, step.table);
    if (key.isEmpty())
        return false;
    const QString column = QRegularExpression::escape(step.alias + '.' + key);
    return condition.contains(QRegularExpression(QString(R"((?i)(=\s*\(?%1\b(?!\.)|\b%1\)?\s*=))").arg(column)));
}

using Side = std::pair<QJsonObject, std::vector<WholeStep>>;

/// Leaves out of each side of the join `node` the tables that it reaches by their key from the other, where that
/// other side reads nothing whole and a condition narrows it: it reads only as many of their rows. In a large
/// charity the server looks each of them up by the key, however it joins the two while the tables are small.
void passKeyedReads(Connection& connection, const QJsonObject& node, Side& outer, Side& inner)
{
    const QString joining =
        node["Hash Cond"].toString() + ' ' + node["Merge Cond"].toString() + ' ' + node["Join Filter"].toString();
    for (auto [reached, from] : {std::pair{&outer, &inner}, std::pair{&inner, &outer}}) {
        if (from->second.empty() && isNarrowed(from->first))
            std::erase_if(reached->second,
                          [&](const WholeStep& step) { return reachesByKey(connection, joining, step); });
    }
}

/// The growing tables that the subtree of `node` reads whole. With sequential scans disabled, the server still takes
/// one where no index serves the statement, and reads an index whole only for its order. An index read in its order
/// with no condition stops at once under a limit, unless it filters its rows. A join passes what it reaches by the
/// key from a narrowed side (`passKeyedReads`).
std::vector<WholeStep> postgresFaultsOf(Connection& connection, const QJsonObject& node, bool limited)
{
    const QString type = node["Node Type"].toString();
    const QString table = node["Relation Name"].toString();
    // A partial index read whole reads the part of the table that it holds.
    const bool wholeIndex = (type == "Index Scan" || type == "Index Only Scan") &&
                            (!node.contains("Index Cond") || testsOnlyPresence(node["Index Cond"].toString())) &&
                            (!limited || node.contains("Filter")) &&
                            !isPartial(connection, node["Index Name"].toString());
    // Not the inner side of a join, where PostgreSQL may read a small table so once for all the outer rows.
    const bool inner = node["Parent Relationship"] == "Inner";
    const bool pastItsLead = (type == "Index Scan" || type == "Index Only Scan") && !inner &&
                             node.contains("Index Cond") && !testsItsLead(connection, node);
    // A join may hash a small table's every row from such a bitmap; a filter of its rows shows that no index served.
    const bool wholeBitmap = type == "Bitmap Heap Scan" && node.contains("Filter") &&
                             isWholeBitmap(node["Plans"].toArray().first().toObject());
    const QString condition = node[type == "Bitmap Heap Scan" ? "Recheck Cond" : "Index Cond"].toString();
    const bool byKinds = testsOnlyKinds(schemaName(table), condition);
    const bool pastTheLeads = type == "Bitmap Heap Scan" && !inner && readsPastTheLead(connection, node);
    std::vector<WholeStep> read;
    if ((type == "Seq Scan" || wholeIndex || wholeBitmap || byKinds || pastItsLead || pastTheLeads) && isGrowing(table))
        read.push_back({schemaName(table), node["Alias"].toString(table)});

    // Each side of a join as a whole, and any subplan apart.
    std::vector<Side> sides;
    for (const QJsonValue each : node["Plans"].toArray()) {
        const QJsonObject child = each.toObject();
        std::vector<WholeStep> below = postgresFaultsOf(connection, child, type == "Limit");
        const QString relation = child["Parent Relationship"].toString();
        if (relation == "Outer" || relation == "Inner")
            sides.emplace_back(child, std::move(below));
        else
            read.insert(read.end(), below.begin(), below.end());
    }
    if (sides.size() == 2 && type.contains(QRegularExpression("Join|Nested Loop")))
        passKeyedReads(connection, node, sides[0], sides[1]);
    for (const auto& [side, below] : sides)
        read.insert(read.end(), below.begin(), below.end());
    return read;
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

std::vector<Fault> postgresFaults(Connection& connection, const Sql& statement)
{
    const Sql written = withValuesWritten(connection, statement);
    const Table plan = postgresPlan(connection, Sql("EXPLAIN (FORMAT JSON)") + written);
    QStringList read;
    const QJsonArray plans = QJsonDocument::fromJson(plan[0].at(0).text().toUtf8()).array();
    for (const QJsonValue each : plans) {
        for (const WholeStep& step : postgresFaultsOf(connection, each.toObject()["Plan"].toObject(), false)) {
            if (!read.contains(step.table))
                read << step.table;
        }
    }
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

/// An entry's statement as an expression of the whole shape, each "{conditions on COLUMNS}" written out.
QString wholePattern(const QString& statement)
{
    // The words, signs and values that conditions are made of: any other name is a column that is not listed.
    static const QString word =
        R"([() ,]|\?|\|\||[=<>]+|(?:AND|OR|NOT|IS|NULL|IN|LIKE|ESCAPE|BETWEEN|CAST|AS|TEXT|REPLACE|)"
        R"(COALESCE|TRIM|LOWER|SUBSTR|INSTR)\b)";
    static const QRegularExpression conditions(R"(\{conditions on ([^}]+)\})");
    QString pattern = statement;
    for (auto match = conditions.match(pattern); match.hasMatch(); match = conditions.match(pattern))
        pattern.replace(match.capturedStart(), match.capturedLength(),
                        QString("(?:%1|(?:%2)(?!\\w))+").arg(word, match.captured(1)));
    return QRegularExpression::anchoredPattern(pattern);
}

/// Whether the guard is done with `statement`: it is judged once in the process, the first time that the program
/// runs it, even if a test ran it first on the same connection.
bool judge(Connection& connection, const Sql& statement)
{
    if (!isPlanned(statement.text()))
        return true;
    QString key = statement.text();
    for (const Value& value : statement.values())
        key += QChar(int(value.kind()));
    // A declared whole read, and the same text made elsewhere, are two statements to the guard.
    key += QString::number(quintptr(statement.wholeRead().tables));
    if (watch->judged.contains(key))
        return true;
    if (!watch->isTheProgramAsking())
        return false;
    watch->judged.insert(key);
    try {
        for (const Fault& fault : faultsOf(connection, statement))
            watch->report(fault);
    } catch (const DatabaseError& error) {
        watch->report({"", statement.text(), QString::fromStdString(error.what())});
    }
    return true;
}

} // namespace

QString shapeOf(const QString& statement)
{
    static const QRegularExpression written(R"('(?:[^']|'')*'|(?<![\w.])\d+(?:\.\d+)?(?!\w))");
    return statement.simplified().replace(written, "?");
}

bool isDeclared(const Sql& statement, const QString& table)
{
    const char* tables = statement.wholeRead().tables;
    return tables && QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(tables)))
                         .match(schemaName(table))
                         .hasMatch();
}

bool isListed(const Fault& fault)
{
    static const auto patterns = [] {
        std::vector<std::pair<QRegularExpression, QRegularExpression>> compiled;
        for (const WholeRead& read : wholeReads)
            compiled.emplace_back(QRegularExpression::anchoredPattern(QString::fromUtf8(read.tables)),
                                  QRegularExpression(wholePattern(QString::fromUtf8(read.statement))));
        return compiled;
    }();
    const QString shape = shapeOf(fault.statement);
    return std::ranges::any_of(patterns, [&](const auto& entry) {
        return entry.first.match(schemaName(fault.table)).hasMatch() && entry.second.match(shape).hasMatch();
    });
}

QString Fault::message() const
{
    if (table.isEmpty())
        return QString("The statement\n    %1\ncould not be planned: %2").arg(statement.simplified(), plan);
    return QString("The statement\n    %1\nreads the growing table %2 with no index to serve it:\n%3\n"
                   "Give %2 an index that serves it (database/). If a list must read it whole, declare so where the "
                   "list's statement is made, with its reason: Sql::readingWhole(\"%2\", \"...\"). Any other "
                   "statement that must, add a pattern of its shape\n    %4\nwith its reason to "
                   "db::plans::wholeReads (common/db/PlanGuard.cpp).")
        .arg(statement.simplified(), table, plan, shapeOf(statement));
}

std::vector<Fault> faultsOf(Connection& connection, const Sql& statement)
{
    const QString driver = connection.engine().driver();
    if (driver != "QPSQL" && driver != "QSQLITE")
        return {}; // the database of another program, such as the accounts
    std::vector<Fault> faults =
        driver == "QPSQL" ? postgresFaults(connection, statement) : sqliteFaults(connection, statement);
    std::erase_if(faults, [&](const Fault& fault) { return isListed(fault) || isDeclared(statement, fault.table); });
    return faults;
}

Guard::Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report)
{
    watch = new Watch{std::move(isTheProgramAsking), std::move(report), watch, {}};
    Connection::judgeRun = judge;
}

Guard::~Guard()
{
    delete std::exchange(watch, watch->outer);
    if (!watch)
        Connection::judgeRun = nullptr;
}

} // namespace db::plans
