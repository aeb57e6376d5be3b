#pragma once

#include "db/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

class QImage;

/// A program folder of its own, the clock stopped at 1405/10/05 10:30:00, and user 1 of group 1 logged in. The test
/// fails if anything in it, or the folder itself, is open to others at its end: the tests run with no umask.
class Installation {
public:
    Installation();
    ~Installation();

    QString folder() const { return folder_.path(); }
    /// What Error.log holds.
    QString errorLog() const;
    /// For a test that opens files or folders to others itself.
    void opensToOthersOnPurpose() { opensToOthers_ = true; }

private:
    QTemporaryDir folder_;
    bool opensToOthers_ = false;
};

/// For a test that needs no database.
class ProgramTest : public testing::Test {
protected:
    Installation installation;
    ScriptedPrompts prompts;
};

/// For a test on a new database. It fails on a database error, unless it has said that it expects some.
class DatabaseTest : public ProgramTest {
protected:
    DatabaseTest();

    void expectDatabaseErrors();

    /// Makes the `nth` statement from now (1 for the next) fail; 0 for none.
    void failStatement(int nth);
    /// Whether that statement was reached.
    bool statementFailed() const { return statementFailed_; }
    /// Makes the first outermost commit of the program's connection fail that is asked for once `when` holds.
    void failCommitOnce(std::function<bool()> when);

    /// Runs `work` in `count` processes at once, each with its own connection and given its number. A failed
    /// expectation or an exception in one of them fails the test; being killed by SIGKILL does not.
    void inProcesses(int count, const std::function<void(int)>& work);

    TestDatabase database;

private:
    bool statementFailed_ = false;
};

/// Matches a text that holds `part`: `EXPECT_THAT(prompts.take(), ElementsAre(containing("«قیمت»")))`.
inline auto containing(const QString& part)
{
    return testing::Truly([part](const QString& text) { return text.contains(part); });
}

/// The statements that the program's connection is sent while `action` runs, in their order. A count that grows with
/// the rows that an action handles shows a statement run once for each row, where one could have served them all: a
/// count is a plan, not a time.
QStringList statementsOf(const std::function<void()>& action);

/// Gives every row of each growing table a copy under a new key, so that a donor has twice his receipts and a list
/// twice its rows. A table whose key is not its own number, or whose other columns are unique, keeps its rows.
void doubleTheGrowingTables();
/// The statements of `statementsOf` that `more` runs more often than `fewer`, and more than once, each with its
/// counts: a list that had no row and now has one may run a statement that it did not need before.
QStringList moreOften(QStringList more, QStringList fewer);

/// The rows of a query, one text each with "|" between the cells: `EXPECT_EQ(rows("..."), QStringList({"1|NULL"}))`.
QStringList rows(const Sql& query);
/// Whether the file or folder is there and nobody but its owner may read it or enter it.
bool isOwnersAlone(const QString& path);
/// The files and folders in `folder`, and it itself, that are not their owner's alone.
QStringList openToOthers(const QString& folder);
/// Writes it as `path`'s suffix says, as a test's own file.
QString writeImage(const QImage& image, const QString& path);

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Outcome& outcome, std::ostream* out);
