#include "records/ReceiptChecks.h"

#include "db/Connection.h"

#include <csignal>

namespace {

std::vector<Id> issueMany(const ReceiptLine& line, int count)
{
    std::vector<Id> receipts(count);
    std::ranges::generate(receipts, line.issue);
    return receipts;
}

Value stateOf(const ReceiptLine& line, Id receipt)
{
    return line.table.find(receipt)[line.table.stateColumn()];
}

} // namespace

RecordsTest::RecordsTest()
{
    Transaction transaction;
    for (const char* statement : {
             "INSERT INTO Users (UserId, UserName, GroupUserId, Name, Family) VALUES (1, 'admin', 1, 'مدير', 'سيستم')",
             "INSERT INTO Person (PersonId, BranchId, Name, Family, Mobile) VALUES"
             " (101, 1, 'علي', 'احمدي', '09120000001'), (201, 1, 'مريم', 'رضايي', '09120000002')",
             "INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz, MGholak, MOrderCash) VALUES"
             " (1, 'حسن', 'نوري', 1, 1, 1), (2, 'رضا', 'امامي', 1, 1, 1)",
             "INSERT INTO Street (StreetId, StreetName, MamorVosoolId, MamorTakhliehId, MamorTahvilId) VALUES"
             " (1, 'بهار', 1, 1, 1), (2, 'آزادي', 2, 2, 2)",
             "INSERT INTO HazfType (HazfTypeId, HazfTypeName) VALUES (1, 'سفر')",
             "UPDATE SMSAuto SET Active = 1",
         })
        db::execute(statement);
    transaction.commit();
}

QStringList RecordsTest::snapshot()
{
    QStringList all;
    for (const QString table :
         {"Person",  "PersonGroup", "PersonAcc",      "MamorAcc",      "Etebary",   "SMSSend",      "Log",
          "LogData", "Eshterak",    "EshterakChange", "EshterakGhabz", "Gholak",    "GholakPerson", "GholakGhabz",
          "Cash",    "OrderGhabz",  "ProductOrder",   "ZebhEshterak",  "ZebhGhabz", "ZebhOrder"})
        all << table << rows(Sql("SELECT * FROM " + table + " ORDER BY 1, 2"));
    return all;
}

void RecordsTest::expectAllOrNothing(const std::function<Outcome()>& operation)
{
    const QStringList before = snapshot();
    prompts.take();
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing statement " + std::to_string(nth));
        failStatement(nth);
        const Outcome outcome = operation();
        const bool failed = statementFailed();
        failStatement(0);
        if (outcome) {
            // Either the statements have run out, or the one that failed came after the commit.
            EXPECT_GT(nth, 1);
            EXPECT_NE(snapshot(), before);
            return;
        }
        ASSERT_TRUE(failed);
        ASSERT_EQ(outcome, Outcome::Failed);
        ASSERT_EQ(prompts.take().size(), 1);
        ASSERT_EQ(snapshot(), before);
    }
}

QStringList RecordsTest::loggedChanges()
{
    return rows("SELECT FieldName, OldValue, NewValue FROM LogData ORDER BY LogDataId");
}

QStringList RecordsTest::loggedActions()
{
    return rows("SELECT Work, ActionName, TableIdValue FROM Log ORDER BY LogId");
}

QStringList ReceiptTest::ledgerRows(AccType line, Id receipt)
{
    const Sql where("WHERE AccTypeId = ? AND ID = ?", line, receipt);
    return rows(Sql("SELECT 'donor', PersonId, Amount, Date, Year, Babat, Cmnt FROM PersonAcc") + where) +
           rows(Sql("SELECT 'agent', MamorId, Amount, Date, Year, Babat, Cmnt FROM MamorAcc") + where);
}

void ReceiptTest::expectStateTable(const ReceiptLine& line, const std::vector<Operation>& operations,
                                   const std::vector<Transitions>& table)
{
    for (const Transitions& from : table) {
        QStringList found;
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + " in state " + std::to_string(from.state));
            const Id receipt = line.issue();
            ASSERT_TRUE(!from.reach || from.reach(receipt));
            ASSERT_EQ(stateOf(line, receipt), from.state);

            const QStringList before = snapshot();
            const Outcome outcome = operation.run(receipt);
            if (!outcome) {
                EXPECT_EQ(outcome, Outcome::Refused);
                EXPECT_EQ(snapshot(), before);
            }
            const Value state = stateOf(line, receipt);
            found << (outcome ? state.text() : "-");
            EXPECT_EQ(ledgerRows(line.line, receipt), state == line.paidState ? line.paidRows : QStringList());
            const Sql collected("AccTypeId = ? AND GhabzID = ? AND VosoolDate IS NOT NULL", line.line, receipt);
            EXPECT_EQ(db::exists("vw_AllGhabz", collected), state == line.paidState);
        }
        EXPECT_EQ(found.join(' '), from.expected.simplified()) << "from state " << from.state;
    }
}

void ReceiptTest::expectEachPaidOnce(const ReceiptLine& line)
{
    const std::vector<Id> receipts = issueMany(line, 12);
    inProcesses(8, [&](int) {
        for (const Id receipt : receipts)
            EXPECT_NE(line.pay(receipt), Outcome::Failed);
    });
    for (const Id receipt : receipts) {
        EXPECT_EQ(stateOf(line, receipt), line.paidState);
        EXPECT_EQ(ledgerRows(line.line, receipt), line.paidRows);
    }
}

void ReceiptTest::expectOneLiveReceiptPerPeriod(Id first, const std::function<Outcome()>& issue,
                                                const std::function<Outcome(Id)>& setAside,
                                                const std::function<Outcome(Id)>& giveBack)
{
    ASSERT_TRUE(issue());
    ASSERT_TRUE(setAside(first));
    ASSERT_TRUE(issue());
    const QStringList before = snapshot();
    EXPECT_EQ(giveBack(first), Outcome::Refused);
    EXPECT_EQ(snapshot(), before);

    // Then the period would be issued a third time.
    ASSERT_TRUE(setAside(first + 1));
    EXPECT_EQ(giveBack(first), Outcome::Refused);
    EXPECT_TRUE(giveBack(first + 1));
}

void ReceiptTest::expectKillsLeaveLedgersWhole(const ReceiptLine& line)
{
    const std::vector<Id> receipts = issueMany(line, 20);
    std::vector<Id> unpaid = receipts;
    int kills = 0;
    for (; !unpaid.empty(); ++kills) {
        ASSERT_LT(kills, 200);
        inProcesses(1, [&](int) {
            db::connection().beforeStatement = [left = kills](const Sql&) mutable {
                if (left-- == 0)
                    std::raise(SIGKILL);
            };
            for (const Id receipt : unpaid)
                EXPECT_TRUE(line.pay(receipt));
        });

        std::erase_if(unpaid, [&](Id receipt) { return stateOf(line, receipt) == line.paidState; });
        for (const Id receipt : receipts) {
            const bool paid = std::ranges::count(unpaid, receipt) == 0;
            ASSERT_EQ(ledgerRows(line.line, receipt), paid ? line.paidRows : QStringList());
        }
    }
    EXPECT_GT(kills, 5);
    EXPECT_EQ(db::count("PersonAcc") + db::count("MamorAcc"), std::ssize(receipts) * line.paidRows.size());
}
