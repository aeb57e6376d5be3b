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
        {Sql("SELECT (SELECT COUNT(*) FROM GholakGroupDetails D WHERE D.GholakGroupId + 0 = G.GholakGroupId) "
             "FROM GholakGroup G WHERE GholakGroupId = ?",
             2),
         {"gholakgroupdetails"}},
        // Nor a MIN or a MAX that walks an index of its own column until a row passes the filter.
        {Sql("SELECT MAX(Date) FROM Arzyaby WHERE RefId + 0 = ?", 1), {"arzyaby"}},
        {Sql("SELECT MAX(Date) FROM Arzyaby WHERE RefId = ?", 1), {}},
        // SQLite builds an automatic index by reading the table whole.
        {"SELECT BranchName, Message FROM Branch JOIN SMSSend ON SMSSend.Message = Branch.BranchName", {"smssend"}},
        // Nor one that tests a later column of each entry of an index, as PostgreSQL may.
        {Sql("SELECT SMSId FROM SMSSend WHERE Send + 0 = ? AND Date IN (?, ?)", 0, "1403/01/01", "1403/01/02"),
         {"smssend"}},
        // Nor is one by the kind of a row alone, which the rows of every year share.
        {Sql("SELECT * FROM SMSSend WHERE ObjectName = ? AND Message = ?", "Person", "x"), {"smssend"}},
        {Sql("SELECT * FROM SMSSend WHERE ObjectId = ? AND ObjectName = ?", 101, "Person"), {}},
        {Sql("SELECT * FROM VoucherExport WHERE Package = ? AND GhabzID + 0 = ?", 1, 101), {"voucherexport"}},
        {Sql("SELECT * FROM VoucherExport WHERE Package = ? AND AccTypeId = ? AND GhabzID = ?", 1, 2, 101), {}},
        // An index of a part of the table, as of the few subscriptions that are paused, holds only that part.
        {"SELECT * FROM Eshterak WHERE Hazf = 1 AND ReActiveDate <> '' ORDER BY EshterakId", {}},
        {"SELECT * FROM Eshterak ORDER BY EshterakId", {"eshterak"}},
    };
    for (const auto& [statement, readWhole] : cases)
        EXPECT_EQ(tablesReadWhole(statement), readWhole) << statement.text().toStdString();
}

/// What the statement does in a large charity, where PostgreSQL looks up each row of the narrowed side's table by its
/// key, and not what it picks while every table holds a few rows, as a hash or merge join of the whole table.
TEST_F(PlanGuard, PassesAJoinThatReachesAGrowingTableByItsKeyFromANarrowedSide)
{
    const QString surveys = "SELECT Arzyaby.*, Person.Name FROM Arzyaby "
                            "LEFT JOIN Eshterak ON Eshterak.EshterakId = Arzyaby.RefId "
                            "LEFT JOIN Person ON Person.PersonId = Eshterak.PersonId "
                            "LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = Eshterak.GhabzTypeId ";
    const auto reads = [](const Sql& statement) { return tablesReadWhole(statement); };
    EXPECT_EQ(reads(Sql(surveys + "WHERE Arzyaby.Date >= ? ORDER BY Arzyaby.Date DESC, ArzyabyId DESC", "1403/01/01")),
              QStringList());
    EXPECT_EQ(reads(Sql(surveys + "WHERE Arzyaby.MamorId = ? AND Arzyaby.Date >= ?", 1, "1403/01/01")), QStringList());
    // Unless the narrowed side is read whole itself, or the other table is reached by what its key is not.
    EXPECT_THAT(reads(Sql(surveys + "ORDER BY Arzyaby.Date DESC")), testing::Contains("arzyaby"));
    // PostgreSQL merges the surveys that it reads whole with every subscription, in their key's order.
    EXPECT_EQ(reads(Sql(surveys + "WHERE Arzyaby.ChangeAmount + 0 > ?", 1)),
              (TestDatabase::onPostgres() ? QStringList{"arzyaby", "eshterak"} : QStringList{"arzyaby"}));
    EXPECT_THAT(reads(Sql("SELECT Arzyaby.ArzyabyId, Eshterak.Amount FROM Arzyaby JOIN Eshterak "
                          "ON Eshterak.SabtDate = Arzyaby.Date WHERE Arzyaby.Date >= ?",
                          "1403/01/01")),
                testing::Contains("eshterak"));
    // A side of a table that does not grow is narrowed by a filter as well as by an index.
    const QString agentsDonors = "SELECT Person.* FROM Mamor JOIN Person ON Person.PersonId = Mamor.MamorId";
    EXPECT_EQ(reads(Sql(agentsDonors + " WHERE Mamor.MamorName <> ?", "x")), QStringList());
    EXPECT_EQ(reads(Sql(agentsDonors)), QStringList{"person"});
}

/// A list declares where its statement is made what that statement reads whole, whatever the filters.
TEST_F(PlanGuard, AcceptsAWholeReadOnlyFromTheStatementThatDeclaresItAndOnlyOfItsTables)
{
    const auto list = [](const Sql& where) {
        return Sql("SELECT Person.PersonId, (SELECT SUM(Amount) FROM PersonAcc WHERE PersonAcc.PersonId = "
                   "Person.PersonId) AS SumAmount FROM Person WHERE ? ORDER BY Person.PersonId",
                   where);
    };
    const Sql byBalance("(SELECT SUM(Amount) FROM PersonAcc WHERE PersonAcc.PersonId = Person.PersonId) > ?", 5);
    const Sql byComment("Person.Comment = ? AND COALESCE(Person.Zebh, 0) = ?", "x", 1);
    for (const Sql& where : {byBalance, byComment}) {
        EXPECT_EQ(tablesReadWhole(list(where)), QStringList{"person"});
        EXPECT_EQ(tablesReadWhole(list(where).readingWhole("Person", "any donor")), QStringList());
        EXPECT_EQ(tablesReadWhole(list(where).readingWhole("Eshterak|Cash", "other tables")), QStringList{"person"});
    }
    EXPECT_EQ(tablesReadWhole(Sql("SELECT Person.PersonId FROM Person JOIN LogData ON LogData.OldValue = Person.Name "
                                  "WHERE ?",
                                  byComment)
                                  .readingWhole("Person", "any donor")),
              QStringList{"logdata"});
    // A declared table is a whole name, not the start or the end of another's.
    const struct {
        QString table;
        QString column;
        const char* declared;
    } others[] = {{"PersonAcc", "Amount", "Person"},
                  {"EshterakGhabz", "Amount", "Eshterak|Person"},
                  {"ZebhEshterak", "ZebhPrice", "Person|Eshterak"}};
    for (const auto& [table, column, declared] : others) {
        const Sql everyRow(QString("SELECT * FROM %1 WHERE %2 + 0 > ?").arg(table, column), 1);
        EXPECT_EQ(tablesReadWhole(everyRow.readingWhole(declared, "another table")), QStringList{table.toLower()})
            << declared;
    }

    // The guard judges each statement once in the process: the same text made elsewhere is judged apart.
    int faults = 0;
    const db::plans::Guard guard([] { return true; }, [&](const db::plans::Fault&) { ++faults; });
    const Sql elsewhere("SELECT PersonId FROM Person WHERE Comment = ? AND 7 = 7", "x");
    db::query(elsewhere.readingWhole("Person", "any donor"));
    EXPECT_EQ(faults, 0);
    db::query(elsewhere);
    EXPECT_EQ(faults, 1);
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

TEST_F(PlanGuard, ListsAWholeReadByItsWholeShapeAndTheColumnsThatItsFiltersTest)
{
    EXPECT_EQ(db::plans::shapeOf("SELECT  'a''b', x1\n FROM t WHERE n = 12 AND m >= 1.5"),
              "SELECT ?, x1 FROM t WHERE n = ? AND m >= ?");
    const QString shift = "SELECT G.AccTypeId, G.Amount FROM vw_AllGhabz G WHERE ((G.VosoolDate IS NOT NULL) AND ";
    const struct {
        QString table;
        QString statement;
        bool listed;
    } cases[] = {
        {"Log", "DELETE FROM Log", true},
        {"Log", "DELETE FROM Log WHERE Work = ?", false},
        // A value written in the text counts as one that is bound.
        {"Cash", "UPDATE [Cash] SET [Selected] = ? WHERE Selected <> 0", true},
        {"Cash", "UPDATE [Cash] SET [Selected] = ? WHERE Selected <> 'x'", true},
        {"Cash", "UPDATE [Cash] SET [Selected] = ? WHERE Selected <> 0 AND Amount > 0", false},
        // A list's filters may test only the columns that its entry names, however they are joined.
        {"Eshterak", shift + "1 = 1) ORDER BY G.VosoolDate, G.Id", true},
        {"Eshterak", shift + "(G.VosoolDate >= ?) AND NOT (G.Date IN (1, 2))) ORDER BY G.VosoolDate, G.Id", true},
        {"Eshterak", shift + "(G.VosoolDate >= ?) AND (G.Amount = ?)) ORDER BY G.VosoolDate, G.Id", false},
        {"Eshterak", shift + "(G.VosoolDate >= ?)) ORDER BY G.Amount", false},
        {"SMSSend", shift + "(G.VosoolDate >= ?)) ORDER BY G.VosoolDate, G.Id", false},
        // Before a code is deleted, each column that may name it is looked through, and nothing else.
        {"SMSSend", "SELECT 1 FROM SMSSend WHERE SMSSend.SMSLine = 3 LIMIT 1", true},
        {"SMSSend", "SELECT 1 FROM SMSSend WHERE SMSSend.SMSLine = 3 AND SMSSend.Mobile = '0912' LIMIT 1", false},
    };
    for (const auto& [table, statement, listed] : cases)
        EXPECT_EQ(db::plans::isListed({table, statement, {}}), listed) << statement.toStdString();
}

TEST_F(PlanGuard, JudgesAStatementOnceTheFirstTimeThatTheProgramRunsItWhoeverRanItBefore)
{
    enum Asker { Test, Program };
    const struct {
        std::vector<Asker> runs;
        int judged;
    } cases[] = {
        {{Test}, 0},
        {{Program, Program}, 1},
        // From the connection's prepared statements, the second time.
        {{Test, Program}, 1},
        {{Test, Test, Program, Test, Program}, 1},
    };
    int number = 0;
    for (const auto& [runs, judged] : cases) {
        // A text of its own for each case, as each is judged only once in the process.
        const Sql statement(QString("SELECT SMSId FROM SMSSend WHERE Message = ? AND %1 = %1").arg(++number), "x");
        Asker asking = Test;
        int faults = 0;
        const db::plans::Guard guard([&] { return asking == Program; }, [&](const db::plans::Fault&) { ++faults; });
        for (const Asker asker : runs) {
            asking = asker;
            db::query(statement);
        }
        EXPECT_EQ(faults, judged) << number;
    }
}

} // namespace
