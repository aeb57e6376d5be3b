#include "companions/BasewrightFixture.h"
#include "core/SettingIni.h"
#include "support/ui/GridDriver.h"

namespace {

class DataBrowser : public BasewrightTest {
protected:
    DataBrowser()
    {
        db::connection().run("CREATE TABLE [order] (id BIGINT PRIMARY KEY, name TEXT, amount BIGINT)");
        db::execute("INSERT INTO [order] VALUES (1, 'ali', 100), (2, 'sara', NULL), (3, 'ali', 5)");
    }

    void turnToData(const QString& password)
    {
        user.turnTo(Page::Connect);
        user.onDialog("AInputBoxForm", [=, this] {
            user.type(password);
            user.press("Enter");
        });
        user.turnTo(Page::ShowData);
    }

    void unlock()
    {
        ini::write(ini::DataTabPassword, "open_1234");
        connectAndTurnTo(Page::Connect);
        turnToData("open_1234");
    }

    void show(const QString& query)
    {
        user.type("Query", query);
        user.press("Enter");
    }

    void typeIn(const QString& box, const QString& text)
    {
        user.focus(box);
        user.widget<QLineEdit>(box).clear();
        user.type(text);
    }

    static QStringList stored() { return rows("SELECT * FROM [order] ORDER BY id"); }
};

TEST_F(DataBrowser, StaysLockedUntilThePasswordIsGivenOnce)
{
    connectAndTurnTo(Page::Connect);
    turnToData("");
    EXPECT_FALSE(user.field("Query").editor()->isEnabled());
    ini::write(ini::DataTabPassword, "open_1234");
    turnToData("wrong");
    EXPECT_FALSE(user.field("Query").editor()->isEnabled());
    turnToData("open_1234");
    user.turnTo(Page::Connect);
    user.turnTo(Page::ShowData);
    EXPECT_TRUE(user.field("Query").editor()->isEnabled());
}

TEST_F(DataBrowser, ShowsFiltersAndSumsATable)
{
    for (int id = 4; id <= 210; ++id)
        db::insert("[order]", {{"id", id}});
    unlock();
    auto& tree = user.widget<QTreeWidget>("Tables");
    QTreeWidgetItem* node = tree.findItems("order", Qt::MatchExactly | Qt::MatchRecursive).at(0);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());

    GridDriver list(user);
    EXPECT_EQ(list->size(), 200);
    typeIn("Filter.name", "ALI");
    EXPECT_EQ(list->footerText("amount"), "105");
    user.trigger("LastRow");
    EXPECT_EQ(list->currentKey(), 3);
}

TEST_F(DataBrowser, EditsRowsInPlace)
{
    unlock();
    show("select * from [order] order by id");
    GridDriver list(user);
    list.doubleClick(2);
    typeIn("Editor.amount", "1.5");
    user.press("Enter");
    EXPECT_TRUE(lastMessage().endsWith("amount"));
    typeIn("Editor.amount", "70");
    user.press("Enter");

    user.trigger("InsertRow");
    typeIn("Editor.id", "9");
    typeIn("Editor.name", "o'neil");
    user.trigger("SaveRow");
    list.select(1);
    prompts.answer(true);
    user.trigger("DeleteRow");
    EXPECT_EQ(stored(), QStringList({"2|sara|70", "3|ali|5", "9|o'neil|NULL"}));
    EXPECT_EQ(list.column("id"), QStringList({"2", "3", "9"}));
}

TEST_F(DataBrowser, ChangesNothingThatItWasNotClearlyAskedTo)
{
    const QStringList before = stored();
    unlock();
    for (const char* statement : {"update [order] set amount = 0", "delete from [order] returning id"}) {
        show(statement);
        EXPECT_EQ(prompts.take().size(), 1);
        EXPECT_TRUE(GridDriver(user)->columns().empty());
    }
    show("select amount as id from [order]");
    EXPECT_FALSE(user.canTrigger("EditRow"));

    show("select name from [order] where id = 1");
    prompts.answer(true);
    user.trigger("DeleteRow");
    EXPECT_EQ(stored(), before);
}

} // namespace
