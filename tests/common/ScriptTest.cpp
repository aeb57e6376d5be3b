#include "db/admin/Script.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "db/admin/Catalog.h"
#include "db/admin/UpdateScripts.h"
#include "support/Fixtures.h"

#include <QProcess>
#include <QTemporaryDir>

TEST(ScriptCutter, CutsOnlyAtTheWholeWord)
{
    EXPECT_EQ(db::cutScript("a\r\nGO\r\nb\nc GO GO -- only a comment\nGO;"), QStringList({"a", "b\nc"}));
    EXPECT_EQ(db::cutScript("a go b Go c", Qt::CaseInsensitive), QStringList({"a", "b", "c"}));

    for (const QString whole : {"CATEGORY GOAL t.GO _GO a ~ go", "'it''s GO' \"GO\" [GO] `GO`", "a -- it's GO\nb",
                                "a /* GO\n' */ b", "$$ GO ' $$ $x$ $$ GO $x$", R"(E'\' GO ')", R"('\' a)", "a$b$ c"})
        EXPECT_EQ(db::cutScript(whole + " GO next"), QStringList({whole, "next"}));
}

using Scripts = DatabaseTest;

TEST_F(Scripts, ABatchCountsTheRowsThatItChanged)
{
    EXPECT_EQ(db::runBatch(db::connection(), "CREATE TABLE T (a TEXT); INSERT INTO T VALUES ('x;?'), (':y');\n"
                                             "CREATE INDEX I ON T (a); SELECT * FROM T; -- it's\n"
                                             "delete FROM T WHERE a = ':y';;"),
              3);
    EXPECT_EQ(rows("SELECT a FROM T"), QStringList("x;?"));
    EXPECT_EQ(db::textColumns(db::connection(), "t").size(), 1);
}

TEST_F(Scripts, EachEngineRunsItsOwnBatches)
{
    db::applyScript(db::connection(), {.DBVer = 2, .SqlText = R"(
        CREATE TABLE Seen (Id BIGINT)
        GO
        -- only: SQLite
        CREATE TRIGGER Note AFTER INSERT ON Branch BEGIN INSERT INTO Seen VALUES (NEW.BranchId); END;
        GO
        -- only: PostgreSQL
        CREATE FUNCTION Note() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN INSERT INTO Seen VALUES ((ARRAY[NEW.BranchId])[1]); RETURN NEW; END $$;
        CREATE TRIGGER Note AFTER INSERT ON Branch FOR EACH ROW EXECUTE FUNCTION Note();
        GO
        INSERT INTO Branch (BranchId) VALUES (8))"});
    EXPECT_EQ(rows("SELECT * FROM Seen"), QStringList("8"));
}

TEST_F(Scripts, AScriptTellsTheShareOfItsStatementsThatHaveRun)
{
    std::vector<int> shares;
    db::applyScript(db::connection(),
                    {.DBVer = db::schemaVersion() + 1,
                     .SqlText = "CREATE TABLE Counted (a BIGINT); INSERT INTO Counted VALUES (1)\nGO\n"
                                "-- only: PostgreSQL\nINSERT INTO Counted VALUES (2);\nGO\n-- only: SQLite\n"
                                "INSERT INTO Counted VALUES (2);"},
                    [&](int percent) { shares.push_back(percent); });
    EXPECT_EQ(shares, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(db::count("Counted"), 2);
}

TEST_F(Scripts, ScriptsInTurnTellTheShareOfTheWholeRun)
{
    const qint64 newest = db::schemaVersion();
    std::vector<int> shares;
    const auto applied = db::applyScripts(
        db::connection(),
        {{.DBVer = newest + 1, .SqlText = "CREATE TABLE Shared (a BIGINT); INSERT INTO Shared VALUES (1)"},
         {.DBVer = newest + 2, .SqlText = " "},
         {.DBVer = newest + 3, .SqlText = "DROP TABLE Shared"}},
        [&](int percent) { shares.push_back(percent); });
    EXPECT_EQ(shares, (std::vector<int>{16, 33, 100}));
    EXPECT_EQ(applied, (std::vector<qint64>{newest + 1, newest + 3}));
    EXPECT_EQ(db::databaseVersion(db::connection()), newest + 3);
}

TEST_F(Scripts, AScriptWithNoPlaceToRecordItsNumberChangesNothing)
{
    expectDatabaseErrors();
    const qint64 before = db::databaseVersion(db::connection());
    EXPECT_THROW(db::applyScript(db::connection(), {.DBVer = before + 1,
                                                    .SqlText = "CREATE TABLE Half (a BIGINT) GO DROP TABLE Setting"}),
                 DatabaseError);
    EXPECT_FALSE(db::hasTable(db::connection(), "Half"));
    EXPECT_EQ(db::databaseVersion(db::connection()), before);
}

TEST_F(Scripts, AFailedScriptLeavesTheVersionBeforeIt)
{
    expectDatabaseErrors();
    const QString list = programPath("Update/DB.sqlite");
    const qint64 newest = db::schemaVersion();
    db::writeScripts(list, {{.id = 1, .DBVer = newest + 3, .SqlText = "CREATE TABLE Half (a BIGINT) GO nonsense"},
                            {.id = 2, .DBVer = newest + 1, .SqlText = "CREATE TABLE Whole (a BIGINT)"},
                            {.id = 3, .DBVer = newest + 2, .SqlText = " "}});
    const QByteArray listBefore = readFile(list);

    EXPECT_THROW(db::applyPendingScripts(db::connection()), DatabaseError);
    EXPECT_EQ(db::databaseVersion(db::connection()), newest + 1);
    EXPECT_TRUE(db::hasTable(db::connection(), "Whole"));
    EXPECT_FALSE(db::hasTable(db::connection(), "Half"));
    EXPECT_EQ(readFile(list), listBefore);
}

TEST(PendingScripts, CompareProgramVersionsByNumber)
{
    const auto pending = db::pendingScripts(
        {{.DBVer = 1, .AppVer = "1.0.0.0"}, {.DBVer = 2, .AppVer = "4.2.3.5"}, {.DBVer = 3, .AppVer = "4.10.0.0"}}, 1,
        "4.2.3.5");
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].DBVer, 2);
}

TEST(PendingScripts, StopBeforeTheFirstThatTheProgramIsTooOldFor)
{
    // Script 3 would raise the database past script 2, which no later run would then apply.
    const db::UpdateScripts list{
        {.DBVer = 1, .AppVer = "1.0.0.0"}, {.DBVer = 2, .AppVer = "2.0.0.0"}, {.DBVer = 3, .AppVer = "1.0.0.0"}};
    const auto numbers = [](const db::UpdateScripts& scripts) {
        std::vector<qint64> found;
        for (const db::UpdateScript& script : scripts)
            found.push_back(script.DBVer);
        return found;
    };
    EXPECT_EQ(numbers(db::pendingScripts(list, 1, "1.0.0.0")), std::vector<qint64>{});
    EXPECT_EQ(numbers(db::pendingScripts(list, 1, "2.0.0.0")), (std::vector<qint64>{2, 3}));
    EXPECT_EQ(numbers(db::pendingScripts(list, 1)), (std::vector<qint64>{2, 3}));
}

TEST(PendingScripts, ANewDatabaseTakesTheWholeSchemaAsTheLastNumber)
{
    const db::UpdateScripts list{{.id = 1, .DBVer = 1, .AppVer = "2.0.0.0", .SqlText = "whole"},
                                 {.id = 2, .DBVer = 2, .AppVer = "1.0.0.0", .SqlText = "over the first"},
                                 {.id = 3, .DBVer = 3, .AppVer = "2.0.0.0", .SqlText = "over the second"}};
    const db::UpdateScripts pending = db::pendingScripts(list, 0);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].SqlText, "whole");
    EXPECT_EQ(pending[0].DBVer, 3);
    EXPECT_EQ(db::pendingScripts(list, 0, "1.0.0.0").size(), 0u);
}

TEST(ScriptList, TheBuildTakesUpdatesOnlyInTheirTurnAndForThisReleaseOrBefore)
{
    const QTemporaryDir folder;
    const auto make = [&](const QStringList& updates) {
        QStringList arguments{folder.filePath("DB.sqlite"), "1.1.0.0", folder.filePath("schema.sql"), "--"};
        writeFile(arguments[2], "CREATE TABLE A (x INTEGER)");
        for (const QString& update : updates)
            writeFile(arguments.emplace_back(folder.filePath(update)), "SELECT 1");
        QProcess tool;
        tool.start(MAKE_SCRIPT_LIST, arguments);
        return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    const std::pair<QStringList, bool> cases[]{
        {{"02-1.1.0.0.sql"}, true},
        {{"02-1.0.5.0.sql", "03-1.1.0.0.sql"}, true}, // made for the releases before this one
        {{"2-1.1.0.0.sql", "3-1.1.0.0.sql"}, true},
        {{"03-1.1.0.0.sql"}, false},
        {{"02-1.1.0.0.sql", "02-1.1.0.0.sql"}, false},
        {{"02-1.1.0.1.sql"}, false},
        {{"02-1.1.0.0.sql", "03-1.0.9.0.sql"}, false},
        {{"02-1.1.0.sql"}, false},
    };
    for (const auto& [updates, taken] : cases)
        EXPECT_EQ(make(updates), taken) << updates.join(' ').toStdString();

    ASSERT_TRUE(make({"02-1.0.5.0.sql", "03-1.1.0.0.sql"}));
    std::vector<std::pair<qint64, QString>> listed;
    for (const db::UpdateScript& script : db::readScripts(folder.filePath("DB.sqlite")))
        listed.emplace_back(script.DBVer, script.AppVer);
    EXPECT_EQ(listed, (std::vector<std::pair<qint64, QString>>{{1, "1.1.0.0"}, {2, "1.0.5.0"}, {3, "1.1.0.0"}}));
}
