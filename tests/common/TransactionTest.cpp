#include "core/Errand.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "support/Fixtures.h"

namespace {

class Transactions : public DatabaseTest {
protected:
    Transactions() { db::connection().run("CREATE TABLE Thing (ThingId BIGINT PRIMARY KEY, BranchId INTEGER)"); }

    static void add(Id key) { db::insert("Thing", {{"ThingId", key}}); }
    static Id addAtBranch() { return db::insertAtBranch("Thing", "ThingId", {}); }
    static QStringList stored() { return rows("SELECT ThingId FROM Thing ORDER BY 1"); }
};

TEST_F(Transactions, OnlyCommittedWorkStaysAndRunsItsTasks)
{
    QStringList ran;
    const auto step = [&](
                          Id key, bool keep, const std::function<void()>& inner = [] {}) {
        return operation([&](Transaction& transaction) {
            add(key);
            transaction.afterCommit([&ran, key] { ran << QString::number(key); });
            inner();
            EXPECT_TRUE(ran.isEmpty());
            return keep;
        });
    };

    EXPECT_EQ(step(1, false, [&] { step(2, true); }), Outcome::Refused);
    EXPECT_EQ(step(3, true, [&] { step(4, false), step(5, true); }), Outcome::Done);
    EXPECT_EQ(stored(), QStringList({"3", "5"}));
    EXPECT_EQ(ran, stored());
}

TEST_F(Transactions, AnInnerFailureEndsTheWholeOperationWithOneMessage)
{
    expectDatabaseErrors();
    const auto twice = [] {
        add(1);
        operation([] { add(1); });
    };
    EXPECT_EQ(operation(twice, "كد"), Outcome::Failed);
    EXPECT_EQ(prompts.take(), QStringList{"كد وارد شده تکراري است."});

    EXPECT_EQ(operation([] { add(1), throw Refusal("نه"); }), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{"نه"});
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(Transactions, AStatementOnATableOrColumnThatTheDatabaseLacksAsksForItsUpdate)
{
    expectDatabaseErrors();
    for (const char* statement :
         {"SELECT * FROM Missing", "SELECT Missing FROM Thing", "INSERT INTO Thing (Missing) VALUES (1)",
          "UPDATE Thing SET Missing = 1", "INSERT INTO Missing VALUES (1)"}) {
        EXPECT_EQ(operation([&] { db::execute(Sql(statement)); }), Outcome::Failed);
        EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«DB Update»"))) << statement;
    }
}

TEST_F(Transactions, ASwallowedErrorIsNeverCommittedAsASuccess)
{
    expectDatabaseErrors();
    const auto careless = [] {
        add(1);
        EXPECT_THROW(add(1), DatabaseError);
    };
    EXPECT_EQ(operation(careless), Outcome::Failed);
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(Transactions, AFailedTaskUndoesNothing)
{
    EXPECT_TRUE(operation([](Transaction& transaction) {
        add(1);
        transaction.afterCommit([] { throw Failure("ارسال نشد"); });
    }));
    EXPECT_EQ(prompts.take(), QStringList{"ارسال نشد"});
    EXPECT_EQ(stored(), QStringList{"1"});
}

TEST_F(Transactions, WorkPutOffRunsInItsOrderOnceTheInnermostCommandHasEnded)
{
    QStringList done;
    const auto putOff = [&](const QString& task) { Errand::putOff([&done, task] { done << task; }); };
    {
        const Errand command;
        putOff("command's");
        {
            const Errand dialogs;
            putOff("dialog's");
            Errand::putOff([] { throw Failure("ارسال نشد"); });
            putOff("dialog's, after a failure");
            done << "dialog told";
        }
        putOff("command's, later");
        done << "command told";
    }
    putOff("with none open");
    EXPECT_EQ(done, QStringList({"dialog told", "dialog's", "dialog's, after a failure", "command told", "command's",
                                 "command's, later", "with none open"}));
    EXPECT_EQ(prompts.take(), QStringList{"ارسال نشد"});
}

TEST_F(Transactions, NobodyIsKeptWaitingInside)
{
    operation([&] {
        inform("بعدا");
        EXPECT_EQ(prompts.take(), QStringList());
        EXPECT_THROW(confirm("الان؟"), std::logic_error);
    });
    EXPECT_EQ(prompts.take(), QStringList{"بعدا"});
}

TEST_F(Transactions, EachBranchCountsItsOwnKeys)
{
    add(9999901);
    CurrentBranchId = 5;
    EXPECT_EQ(addAtBranch(), 105);
    add(45605);
    EXPECT_EQ(addAtBranch(), 45705);

    add(55);
    for (const int branch : {55, 100}) {
        CurrentBranchId = branch;
        EXPECT_EQ(operation([] { addAtBranch(); }), Outcome::Failed);
    }
    EXPECT_EQ(prompts.take(), QStringList({"اطلاعات جدول نامعتبر است", "كد شعبه نا معتبر است"}));
}

TEST_F(Transactions, KeysOfSeveralTablesAreReadTogetherAndCountedApart)
{
    db::connection().run("CREATE TABLE Other (OtherId BIGINT PRIMARY KEY)");
    const auto keys = [] {
        Transaction transaction;
        return db::nextBranchKeys({{"Thing", "ThingId"}, {"Other", "OtherId"}});
    };
    CurrentBranchId = 5;
    add(45605);
    add(9999901);
    EXPECT_EQ(keys(), (std::vector<Id>{45705, 105}));

    db::insert("Other", {{"OtherId", 5}});
    EXPECT_EQ(operation([&] { keys(); }), Outcome::Failed);
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات جدول نامعتبر است"});
}

TEST_F(Transactions, TheNextKeyIsReadFromTheBranchsOwnIndex)
{
    db::connection().run("CREATE INDEX Thing_BranchKey ON Thing ((ThingId % 100), ThingId)");
    db::execute("WITH RECURSIVE Counted (Number) AS (SELECT 1 UNION ALL SELECT Number + 1 FROM Counted"
                " WHERE Number < 20000) INSERT INTO Thing (ThingId) SELECT Number * 100 + 1 FROM Counted");
    add(3000002); // another branch's, at the end of the primary key
    db::connection().run("ANALYZE");
    CurrentBranchId = 1;
    Transaction reading;
    const Sql next("SELECT ?", db::nextBranchKeyColumns({{"Thing", "ThingId"}}));

    QString text = next.text();
    for (const Value& value : next.values())
        text.replace(text.indexOf('?'), 1, value.text());
    // The server prepares no EXPLAIN, so the values stand in the text.
    const db::Table plan =
        db::connection().run((TestDatabase::onPostgres() ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + text);
    const QString steps = plan.texts(plan.columns().last()).join('\n');
    EXPECT_THAT(steps.toLower().toStdString(), testing::HasSubstr("thing_branchkey")) << steps.toStdString();
    EXPECT_EQ(db::queryValue(next).number(), 2000001);
}

TEST_F(Transactions, OnAServerTheWritersTurnIsTakenWithTheFirstStatementAndNeverByATransactionThatRunsNone)
{
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "SQLite takes the turn as the transaction begins, and has no round trips to spare";
    db::Connection other(database.address());
    const auto othersMayWrite = [&] {
        return other.query(Sql("SELECT pg_try_advisory_xact_lock(1) AS Free"))[0].flag("Free");
    };
    {
        Transaction empty;
        EXPECT_TRUE(othersMayWrite());
        empty.commit();
    }
    {
        Transaction undone;
        add(1);
        EXPECT_FALSE(othersMayWrite());
    }
    Transaction writing;
    add(2);
    EXPECT_FALSE(othersMayWrite());
    writing.commit();
    EXPECT_TRUE(othersMayWrite());
    EXPECT_EQ(stored(), QStringList{"2"});
}

TEST_F(Transactions, AStatementCommittedWithItsTransactionKeepsAllOrNothing)
{
    expectDatabaseErrors();
    db::connection().run("CREATE TABLE Mark (MarkId BIGINT PRIMARY KEY, ThingId BIGINT REFERENCES Thing"
                         " DEFERRABLE INITIALLY DEFERRED)");
    db::Connection other(database.address());
    const auto seen = [&] { return other.query(Sql("SELECT COUNT(*) AS N FROM Thing"))[0].number("N"); };
    qint64 seenAfterwards = 0;
    const auto lastly = [&](const Sql& statement) {
        return operation([&](Transaction& transaction) {
            add(seen() + 1);
            transaction.afterCommit([&] { seenAfterwards = seen(); });
            EXPECT_EQ(transaction.commitWith(statement).size(), 1);
        });
    };
    EXPECT_EQ(lastly(Sql("INSERT INTO Thing (ThingId) VALUES (?) RETURNING ThingId", 2)), Outcome::Done);
    EXPECT_EQ(stored(), QStringList({"1", "2"}));
    EXPECT_EQ(seenAfterwards, 2);

    // A statement that fails, and one whose commit fails, each leave nothing, and the next transaction goes on.
    EXPECT_EQ(lastly(Sql("INSERT INTO Thing (ThingId) VALUES (?) RETURNING ThingId", 1)), Outcome::Failed);
    EXPECT_EQ(lastly(Sql("INSERT INTO Mark (MarkId, ThingId) VALUES (1, ?) RETURNING MarkId", 9)), Outcome::Failed);
    EXPECT_EQ(prompts.take().size(), 2);
    EXPECT_EQ(stored(), QStringList({"1", "2"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Mark"), QStringList{"0"});
    EXPECT_EQ(lastly(Sql("INSERT INTO Mark (MarkId, ThingId) VALUES (1, ?) RETURNING MarkId", 3)), Outcome::Done);
    EXPECT_EQ(stored(), QStringList({"1", "2", "3"}));

    // One inside another commits only its own part, and one that has failed is never committed.
    operation([&](Transaction&) {
        lastly(Sql("INSERT INTO Mark (MarkId, ThingId) VALUES (2, ?) RETURNING MarkId", 4));
        return false;
    });
    EXPECT_EQ(operation([&](Transaction& transaction) {
                  add(5);
                  EXPECT_THROW(add(5), DatabaseError);
                  transaction.commitWith(Sql("SELECT ?", 1));
              }),
              Outcome::Failed);
    prompts.take();
    EXPECT_EQ(stored(), QStringList({"1", "2", "3"}));
}

TEST_F(Transactions, EightProcessesNeverTakeTheSameKey)
{
    inProcesses(8, [](int) {
        for (int turn = 0; turn < 25; ++turn)
            addAtBranch();
    });
    EXPECT_EQ(rows("SELECT COUNT(*), MAX(ThingId) FROM Thing"), QStringList{"200|20001"});
}

} // namespace
