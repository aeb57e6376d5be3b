#include "db/Connection.h"
#include "db/Transaction.h"
#include "support/Fixtures.h"
#include "ui/Overlays.h"

#include <QTimer>

namespace {

class PaintingThrough : public DatabaseTest {
protected:
    PaintingThrough()
    {
        db::connection().run("CREATE TABLE Thing (ThingId BIGINT PRIMARY KEY, Turns INTEGER)");
        db::insert("Thing", {{"ThingId", 1}, {"Turns", 0}});
    }
};

// Another computer holds the row until the window's own timer lets it go: a statement that kept the window from
// painting would wait for it until it gave up.
TEST_F(PaintingThrough, AStatementThatWaitsLetsTheWindowsPaintMeanwhile)
{
    db::Connection other(database.address());
    other.run("BEGIN");
    other.execute(Sql("UPDATE Thing SET Turns = Turns + 1 WHERE ThingId = 1"));
    QTimer::singleShot(0, [&other] { other.run("COMMIT"); });
    {
        const ui::PaintingThrough painting;
        EXPECT_EQ(db::execute(Sql("UPDATE Thing SET Turns = Turns + 1 WHERE ThingId = 1")), 1);
        EXPECT_EQ(db::queryValue(Sql("SELECT Turns FROM Thing")).number(), 2);
    }
    EXPECT_FALSE(db::connection().whileWaiting);
}

// A server is told of a transaction with its first statement, such as the count of a large print: that one too.
TEST_F(PaintingThrough, TheFirstStatementOfATransactionLetsTheWindowsPaintMeanwhile)
{
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "SQLite begins a transaction on its own, before its first statement";
    db::Connection other(database.address());
    other.run("BEGIN");
    other.execute(Sql("UPDATE Thing SET Turns = Turns + 1 WHERE ThingId = 1"));
    QTimer::singleShot(0, [&other] { other.run("COMMIT"); });
    const ui::PaintingThrough painting;
    Transaction writing;
    EXPECT_EQ(db::execute(Sql("UPDATE Thing SET Turns = Turns + 1 WHERE ThingId = 1")), 1);
    writing.commit();
    EXPECT_EQ(db::queryValue(Sql("SELECT Turns FROM Thing")).number(), 2);
}

} // namespace
