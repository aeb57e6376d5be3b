#include "db/Connection.h"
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

} // namespace
