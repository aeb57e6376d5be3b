#include "db/TextGuard.h"
#include "db/Database.h"
#include "support/Fixtures.h"

namespace {

using db::texts::most;

class TextGuard : public DatabaseTest {
protected:
    enum Asker { Test, Program };

    /// What the guard reports while `runs` asks the database, each run by `asker`.
    std::vector<db::texts::Fault> faultsOf(Asker asker, const std::function<void(int)>& runs, int times)
    {
        std::vector<db::texts::Fault> faults;
        db::texts::Guard guard([&] { return asker == Program; },
                               [&](const db::texts::Fault& fault) { faults.push_back(fault); });
        for (int run = 1; run <= times; ++run)
            runs(run);
        return faults;
    }
};

TEST_F(TextGuard, TakesValuesWrittenInATextForOneShapeAndListsOfBoundValuesForOneText)
{
    const struct {
        QString statement;
        QString text;
        QString shape;
    } cases[] = {
        {"SELECT *  FROM Cash\n WHERE CashId = ?", "SELECT * FROM Cash WHERE CashId = ?",
         "SELECT * FROM Cash WHERE CashId = ?"},
        {"SELECT * FROM Cash WHERE CashId = 101 AND Cmnt = 'x'", "SELECT * FROM Cash WHERE CashId = 101 AND Cmnt = 'x'",
         "SELECT * FROM Cash WHERE CashId = ? AND Cmnt = ?"},
        {"SELECT * FROM Cash WHERE CashId IN (?, ?, ?) AND Amount > ?",
         "SELECT * FROM Cash WHERE CashId IN (?) AND Amount > ?",
         "SELECT * FROM Cash WHERE CashId IN (?) AND Amount > ?"},
        {"SELECT * FROM Cash WHERE CashId IN (101, 102)", "SELECT * FROM Cash WHERE CashId IN (101, 102)",
         "SELECT * FROM Cash WHERE CashId IN (?)"},
        {"SELECT * FROM Cash WHERE Cmnt = 'it''s' AND CashId = 7",
         "SELECT * FROM Cash WHERE Cmnt = 'it''s' AND CashId = 7", "SELECT * FROM Cash WHERE Cmnt = ? AND CashId = ?"},
        // A name that ends in a digit is not a value.
        {"SELECT Mobile2 FROM Person", "SELECT Mobile2 FROM Person", "SELECT Mobile2 FROM Person"},
    };
    for (const auto& [statement, text, shape] : cases) {
        EXPECT_EQ(db::texts::textOf(statement), text);
        EXPECT_EQ(db::texts::shapeOf(statement), shape);
    }
}

TEST_F(TextGuard, NamesAShapeThatTheProgramPreparesUnderMoreTextsThanAFewOnce)
{
    const auto written = [](int run) {
        db::query(Sql(QString("SELECT SMSId FROM SMSSend WHERE SMSId = %1").arg(run)));
    };
    EXPECT_TRUE(faultsOf(Program, written, most).empty());
    const auto faults = faultsOf(
        Program, [&](int run) { written(100 + run); }, most + 3);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].texts.size(), most + 1);
    const std::string message = faults[0].message().toStdString();
    EXPECT_THAT(message, testing::HasSubstr("SELECT SMSId FROM SMSSend WHERE SMSId = ?"));
    EXPECT_THAT(message, testing::HasSubstr("SELECT SMSId FROM SMSSend WHERE SMSId = 101"));
    // A test's own look at the data is its own affair.
    EXPECT_TRUE(faultsOf(
                    Test, [&](int run) { written(200 + run); }, most + 3)
                    .empty());
}

TEST_F(TextGuard, CountsTheValuesOfEachPlaceWhateverThePlacesAfterItHold)
{
    const auto firstChanges = [](int run) {
        db::query(Sql(QString("SELECT SMSId FROM SMSSend WHERE SMSId = %1 AND Send = 0").arg(run)));
    };
    EXPECT_TRUE(faultsOf(Program, firstChanges, most).empty());
    EXPECT_EQ(faultsOf(
                  Program, [&](int run) { firstChanges(100 + run); }, most + 1)
                  .size(),
              1u);
}

TEST_F(TextGuard, LeavesAloneValuesThatAreBoundAndListsOfThemOfAnyLength)
{
    const auto bound = [](int run) {
        db::query(Sql("SELECT SMSId FROM SMSSend WHERE SMSId = ?", run));
        std::vector<Value> chosen;
        for (int row = 0; row < run; ++row)
            chosen.push_back(row);
        db::query(Sql("SELECT SMSId FROM SMSSend WHERE SMSId IN (?)", listOf(chosen)));
    };
    EXPECT_TRUE(faultsOf(Program, bound, 3 * most).empty());

    // The code's own choices, however they combine: a flag in one place, a letter in another.
    const auto chosen = [](int run) {
        db::query(Sql(QString("SELECT SMSId FROM SMSSend WHERE Send = %1 AND REPLACE(Message, '%2', ?) = ?")
                          .arg(run % 2)
                          .arg(run / 2 % 2 ? "ی" : "ک"),
                      "ي", "x"));
    };
    EXPECT_TRUE(faultsOf(Program, chosen, 4).empty());
}

TEST_F(TextGuard, CountsTheTextsOfEachTestOnItsOwn)
{
    std::vector<db::texts::Fault> faults;
    db::texts::Guard guard([] { return true; }, [&](const db::texts::Fault& fault) { faults.push_back(fault); });
    for (int run = 1; run <= 2 * most; ++run) {
        if (run == most + 1)
            guard.restart();
        db::query(Sql(QString("SELECT SMSId FROM SMSSend WHERE Mobile = '0912%1'").arg(run)));
    }
    EXPECT_TRUE(faults.empty());
}

} // namespace
