#include "db/PlanGuard.h"
#include "db/Connection.h"
#include "support/Fixtures.h"

namespace {

QStringList tablesReadWhole(const Sql& statement)
{
    QStringList tables;
    for (const db::plans::Fault& fault : db::plans::faultsOf(db::connection(), statement))
        tables << fault.table.toLower();
    return tables;
}

class PlanGuard : public DatabaseTest {};

TEST_F(PlanGuard, NamesEachGrowingTableThatNoIndexServesHoweverSmall)
{
    const struct {
        Sql statement;
        QStringList readWhole;
    } cases[] = {
        {Sql("SELECT * FROM SMSSend WHERE Message = ?", "سلام"), {"smssend"}},
        {Sql("SELECT * FROM SMSSend WHERE PersonId = ?", 101), {}},
        {Sql("UPDATE SMSSend SET Send = 1 WHERE Mobile = ?", "0912"), {"smssend"}},
        {Sql("DELETE FROM SMSSend WHERE SMSId = ?", 101), {}},
        {"SELECT * FROM Branch ORDER BY BranchName", {}},
        {Sql("SELECT m.Message FROM Person p JOIN SMSSend m ON m.Mobile = p.Mobile WHERE p.PersonId = ?", 101),
         {"smssend"}},
        {Sql("SELECT * FROM Log WHERE EXISTS (SELECT 1 FROM LogData d WHERE d.OldValue = Log.Work) AND LogId = ?", 101),
         {"logdata"}},
        // A whole index read for its order is no better than reading the table.
        {"SELECT * FROM Person ORDER BY Family, Name", {"person"}},
    };
    for (const auto& [statement, readWhole] : cases)
        EXPECT_EQ(tablesReadWhole(statement), readWhole) << statement.text().toStdString();
}

TEST_F(PlanGuard, TellsWhatToDoAndLeavesTheTransactionAlone)
{
    Transaction transaction;
    const auto faults = db::plans::faultsOf(db::connection(), Sql("SELECT * FROM LogData WHERE OldValue = ?", "x"));
    ASSERT_EQ(faults.size(), 1u);
    const QString message = faults[0].message();
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("SELECT * FROM LogData WHERE OldValue = ?"));
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("the growing table LogData"));
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("db::plans::wholeReads"));

    expectDatabaseErrors();
    EXPECT_THROW(db::plans::faultsOf(db::connection(), "SELECT Misspelt FROM LogData"), DatabaseError);
    db::insert("Branch", {{"BranchId", 7}, {"BranchName", "هفتم"}});
    transaction.commit();
    EXPECT_EQ(db::count("Branch", equals("BranchId", 7)), 1);
}

} // namespace
