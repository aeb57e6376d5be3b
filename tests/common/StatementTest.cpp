#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "db/Collation.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "support/Fixtures.h"

namespace {

class Statements : public DatabaseTest {
protected:
    Statements()
    {
        db::connection().run("CREATE TABLE Thing (ThingId BIGINT PRIMARY KEY, Name TEXT, Amount BIGINT, "
                             "[Order] SMALLINT, Weight DOUBLE PRECISION, Picture BYTEA)");
    }

    static void addNamed(const std::vector<Value>& names)
    {
        for (const Value& name : names)
            db::insertNumbered("Thing", "ThingId", {{"Name", name}});
    }
};

TEST_F(Statements, ValuesComeBackAsTheyWentIn)
{
    const std::vector<db::Columns> cases = {
        {{"Name", "يك'); DROP TABLE Thing; -- ? [x] \\ %"}, {"Amount", INT64_MIN + 1}, {"Order", true}},
        {{"Name", QString()}, {"Weight", 0.1}, {"Picture", QByteArray("\0\xff'\\", 4)}},
        {{"Name", "\\x'' $1 \u06cc"}, {"Amount", INT64_MAX}, {"Weight", -1e300}},
        {{"Name", "007"}, {"Amount", Value()}, {"Order", 0}},
    };
    // After another statement of its transaction, and as the first, which a server is sent with the begin and
    // given its values in the text.
    Id key = 1000;
    const std::function<Id(const db::Columns&)> inserts[] = {
        [](const db::Columns& columns) { return db::insertNumbered("Thing", "ThingId", columns); },
        [&key](const db::Columns& columns) {
            Transaction transaction;
            db::insert("Thing", db::Columns{{"ThingId", ++key}} + columns);
            transaction.commit();
            return key;
        }};
    for (const auto& insert : inserts) {
        for (const db::Columns& columns : cases) {
            const db::Row row = db::find("Thing", "ThingId", insert(columns));
            for (const auto& [name, value] : columns)
                EXPECT_EQ(row[name.toUpper()], value) << name.toStdString();
        }
    }
    EXPECT_EQ(db::count("Thing", Sql("[Order] = ?", INT64_MAX)), 0);
    EXPECT_TRUE(db::find("Thing", "ThingId", 99).isNull("Name"));
    EXPECT_THROW(db::find("Thing", "ThingId", 1).text("Misspelt"), std::out_of_range);
}

TEST_F(Statements, SumsAreExactBeyondTheRangeOfADouble)
{
    for (const Rials amount : {Rials(1) << 53, Rials(1), Rials(2)})
        db::insertNumbered("Thing", "ThingId", {{"Amount", amount}});
    EXPECT_EQ(db::queryValue("SELECT SUM(Amount) FROM Thing"), Value((Rials(1) << 53) + 3));
    EXPECT_EQ(db::queryValue("SELECT AVG(Amount) FROM Thing WHERE Amount < 3"), Value(1.5));
}

TEST_F(Statements, ConditionsComposeWithTheirValues)
{
    addNamed({"a", "b", "?", Value()});
    const Sql either = anyOf({Sql("Name = '?' OR Name = ?", "a"), {}, equals("Name", Value())});
    const auto keys = [](const Sql& where) { return rows(Sql("SELECT ThingId FROM Thing WHERE ? ORDER BY 1", where)); };

    EXPECT_EQ(keys(allOf({either, Sql("ThingId IN (?)", listOf({2, 3, 4}))})), QStringList({"3", "4"}));
    EXPECT_EQ(keys(allOf({})).size(), 4);
    EXPECT_EQ(keys(anyOf({})).size(), 0);
    EXPECT_EQ(keys(Sql("ThingId IN (?)", listOf({}))).size(), 0);
    EXPECT_THROW(Sql("? = ?", 1), std::logic_error);
}

TEST_F(Statements, ContainsIgnoresCaseAndLetterFormsButNotWildcards)
{
    addNamed({"كريمي", "کریمی", "Ali", "50%", "5_0!", "500", "بري", "50%ی", "ALIکریمی"});
    // A text with nothing to fold is found by its place, and so is the part of another that folding leaves alone.
    const std::vector<std::pair<QString, int>> cases = {{"كري", 3}, {"کری", 3}, {"aLI", 2}, {"0%", 2}, {"_", 1},
                                                        {"!", 1},   {"", 9},    {"50", 3},  {"ب", 1},  {"ی", 5},
                                                        {"0%ي", 1}, {"LIک", 1}, {"!ی", 0},  {"يمی", 3}};
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(db::count("Thing", contains("Name", text)), matches) << text.toStdString();
    EXPECT_EQ(db::count("Thing", contains("ThingId", "3")), 1);
}

// A beginning or an end is matched by a pattern, whose escape character may also be searched for.
TEST_F(Statements, APatternTakesItsWildcardsAndItsEscapeAsLetters)
{
    addNamed({"50%ی", "500ی", "5_0!", "5x0!", "!ی", "!!ی", "a!%b"});
    const struct {
        Sql (*match)(const QString&, const QString&);
        QString text;
        int matches;
    } cases[] = {{startsWith, "50%", 1}, {startsWith, "5_", 1}, {startsWith, "!ی", 1},   {startsWith, "a!%", 1},
                 {endsWith, "!", 2},     {endsWith, "!ی", 2},   {endsWith, "_0!", 1},    {contains, "0%ی", 1},
                 {contains, "!%", 1},    {contains, "_0!", 1},  {startsWith, "50%ي", 1}, {endsWith, "%ی", 1}};
    for (const auto& [match, text, matches] : cases)
        EXPECT_EQ(db::count("Thing", match("Name", text)), matches) << text.toStdString();
}

// The longest search takes the most bytes that a character takes in a pattern, and is still matched on SQLite.
TEST_F(Statements, ASearchUpToTheLongestFindsWhatItShouldAndALongerOneIsRefused)
{
    const QString longest = QString(u'\u0643') + QString(longestSearch - 1, u'\u200c');
    addNamed({longest, QString(longest).replace(u'\u0643', u'\u06a9'), "ك"});
    for (const auto match : {contains, startsWith, endsWith}) {
        EXPECT_EQ(db::count("Thing", match("Name", longest)), 2);
        for (const QString& longer : {longest + '%', QString(longestSearch + 1, u'\u0627')})
            EXPECT_THROW(match("Name", longer), Refusal);
    }
}

TEST_F(Statements, ALongReadReportsBeforeItsFirstRowAndLetsTheReporterUseTheDatabase)
{
    const Sql slow = "WITH RECURSIVE Up (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Up WHERE n < 4000000)"
                     " SELECT MAX(n) FROM Up";
    std::vector<int> reported;
    const db::Table answer = db::connection().query(slow, [&](int rows) {
        reported.push_back(rows);
        addNamed({"meanwhile"});
    });
    EXPECT_EQ(answer[0].at(0), 4'000'000);
    EXPECT_THAT(reported, testing::ElementsAre(0));
    EXPECT_EQ(db::count("Thing"), 1);

    expectDatabaseErrors();
    EXPECT_THROW(db::connection().query("SELECT ABS(-9223372036854775807 - 1) FROM Thing", [](int) {}), DatabaseError);
}

TEST(Tables, KeepTextsThatRepeatOrOutgrowABlock)
{
    const QString half(600'000, 'a'), huge(1'100'000, 'b');
    const QStringList texts{"", "x", "x", half, half + 'c', huge, "", "x", huge};
    db::Table table({"Number", "Text"});
    for (const QString& text : texts)
        table.append({table.size(), text});
    EXPECT_TRUE(table.texts("Text") == texts);
}

TEST_F(Statements, NamesSortInPersianOrderWithNullFirst)
{
    const QStringList sorted = {"آزاد",  "بهرامي", "پارسا", "چمران", "ژاله", "كريمي",
                                "کمالی", "گلي",    "وحيد",  "هادي",  "ياسر"};
    for (const QString& name : sorted | std::views::reverse)
        addNamed({name});
    addNamed({Value()});

    EXPECT_EQ(rows("SELECT Name FROM Thing ORDER BY" + alphabetical("Name")), QStringList{"NULL"} + sorted);
    EXPECT_TRUE(std::ranges::is_sorted(sorted, db::persianCollator()));
}

TEST_F(Statements, ErrorsHaveAKindAndLeaveTheConnectionUsable)
{
    using enum DatabaseError::Kind;
    expectDatabaseErrors();
    const auto kindOf = [](const std::function<void()>& attempt) -> std::optional<DatabaseError::Kind> {
        try {
            attempt();
        } catch (const DatabaseError& error) {
            return error.kind();
        }
        return std::nullopt;
    };
    db::connection().run("CREATE TABLE Piece (ThingId BIGINT REFERENCES Thing)");
    addNamed({"a"});
    db::insert("Piece", {{"ThingId", 1}});

    EXPECT_EQ(kindOf([] { db::insert("Thing", {{"ThingId", 1}}); }), Duplicate);
    EXPECT_EQ(kindOf([] { db::remove("Thing", "ThingId = 1"); }), InUse);
    EXPECT_EQ(kindOf([] { db::requireUnused({"Piece.ThingId"}, 1); }), InUse);
    EXPECT_EQ(kindOf([] { db::query("SELECT Absent FROM Thing"); }), NotInSchema);
    EXPECT_EQ(kindOf([] { db::query("SELECT 1 FROM Absent"); }), NotInSchema);
    EXPECT_EQ(kindOf([] { db::query("SELECT ThingId FROM Thing WHERE"); }), Other);
    EXPECT_EQ(kindOf([] { db::insert("Thing", {{"ThingId", 2}}); }), std::nullopt);

    // Nothing was being saved where a statement that only reads failed outside a transaction.
    const auto told = [](const std::function<void()>& attempt) {
        try {
            attempt();
        } catch (const std::exception& error) {
            return TLib::ErrorRecorder(error, {});
        }
        return QString();
    };
    const QString notRead = "اطلاعات از پایگاه داده خوانده نشد.", notSaved = "ذخيره اطلاعات امکان پذير نيست.";
    EXPECT_EQ(told([] { db::query("SELECT ThingId FROM Thing WHERE"); }), notRead);
    EXPECT_EQ(told([] { db::count("Thing", "Name LIKE 'a' ESCAPE 'ab'"); }), notRead);
    EXPECT_EQ(told([] {
                  Transaction saving;
                  db::query("SELECT ThingId FROM Thing WHERE");
              }),
              notSaved);
    EXPECT_EQ(told([] { db::execute("UPDATE Thing SET Name = 1 WHERE"); }), notSaved);
    // Nor does a statement that writes while the windows wait for a read, as a save that a clerk asks for then.
    QStringList toldMeanwhile;
    const Sql slow = "WITH RECURSIVE Up (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Up WHERE n < 2000000)"
                     " SELECT MAX(n) FROM Up";
    db::connection().query(slow, [&](int) {
        if (toldMeanwhile.isEmpty())
            toldMeanwhile << told([] { db::execute("UPDATE Thing SET Name = 1 WHERE"); })
                          << told([] { db::connection().run("UPDATE Thing SET Name = 1 WHERE"); });
    });
    EXPECT_EQ(toldMeanwhile, QStringList({notSaved, notSaved}));

    if (TestDatabase::onPostgres()) {
        const Value session = db::queryValue("SELECT pg_backend_pid()");
        db::Connection(database.address()).query(Sql("SELECT pg_terminate_backend(CAST(? AS INTEGER), 9000)", session));
    } else {
        db::connection().close();
    }
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(kindOf([] { db::count("Thing"); }), ConnectionLost);
    db::connection().reconnect();
    EXPECT_EQ(db::count("Thing"), 2);
}

} // namespace
