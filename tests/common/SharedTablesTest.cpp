#include "core/Files.h"
#include "core/Paths.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/JsonExport.h"
#include "db/Log.h"
#include "db/Permissions.h"
#include "db/Pictures.h"
#include "db/ProgramSettings.h"
#include "db/Sayings.h"
#include "support/Fixtures.h"

using SharedTables = DatabaseTest;

TEST_F(SharedTables, LogsSayWhoWhenAndWhere)
{
    CurrentBranchId = 7;
    TLib::SetLog("ثبت", "Form", "aSave", "دهشمند", 5'000'000'001, "it's");
    TLib::SetLog("حذف", "Form", "aDelete", "دهشمند", 1);
    TLib::SetLogData("Person", 101, "Name", "", "علی");

    EXPECT_EQ(rows("SELECT LogId, BranchId, Year, Mounth, Day, Time, UserId, TableIdValue, Cmnt FROM Log ORDER BY 1"),
              QStringList({"107|7|1405|10|05|10:30:00|1|5000000001|it's", "207|7|1405|10|05|10:30:00|1|1|"}));
    EXPECT_EQ(rows("SELECT LogDataId, TableId, OldValue, NewValue, Date, Karbar FROM LogData"),
              QStringList("107|101||علی|1405/10/05|" + UserFullName));
}

TEST_F(SharedTables, AMissingSettingIsCreated)
{
    EXPECT_EQ(settings::number("Fee", 9), 9);
    settings::set("Fee", 5'000'000'000, "Zebh");
    settings::set("Fee", 6'000'000'000);
    settings::set("On", true, Value(), 900);
    settings::set("Off", false, Value(), 900);

    EXPECT_EQ(settings::number("Fee", 9), 6'000'000'000);
    EXPECT_FALSE(settings::flag("Off", true));
    EXPECT_EQ(rows("SELECT SettingId, SettingValue, PartName FROM Setting WHERE SettingId >= 900 ORDER BY 1"),
              QStringList({"900|1|NULL", "901|0|NULL"}));
}

TEST_F(SharedTables, AMissingPermissionDeniesOnlyInTheMainMenu)
{
    db::execute("INSERT INTO GroupUser (GroupUserId) VALUES (2)");
    db::execute("INSERT INTO Form (FormId, FormName, Form) VALUES (1, 'MainForm', 1), (2, 'Page', 1), (3, 'Node', 0)");
    db::execute("INSERT INTO Action (ActionId, FormId, ActionName) VALUES (1, 1, 'allowed'), (2, 1, 'denied'), "
                "(3, 1, 'unset'), (4, 2, 'denied'), (5, 2, 'unset'), (6, 3, 'denied')");
    db::execute("INSERT INTO SecurityAction VALUES (1, 1, 2, 1), (2, 2, 2, 0), (3, 4, 2, 0), (4, 6, 2, 0)");
    db::execute("INSERT INTO SecurityForm VALUES (1, 2, 2, 0), (2, 2, 1, 0)");

    using Names = QSet<QString>;
    EXPECT_EQ(permissions::deniedMenuActions(2), Names({"denied", "unset"}));
    EXPECT_EQ(permissions::deniedMenuActions(0).size(), 3);
    EXPECT_EQ(permissions::deniedMenuActions(permissions::administrators), Names());
    EXPECT_EQ(permissions::deniedActions("Page", 2), Names({"denied"}));
    EXPECT_EQ(permissions::deniedActions("Node", 2), Names());
    EXPECT_FALSE(permissions::mayOpen("Page", 2));
    EXPECT_TRUE(permissions::mayOpen("Page", permissions::administrators));
    EXPECT_TRUE(permissions::mayOpen("Unlisted", 2));
}

TEST_F(SharedTables, PicturesLieInTheFolderOrInTheColumn)
{
    const QByteArray picture("\xFF\xD8\0jpeg", 7);
    const QString file = programPath("Files/Scan/Users/Pic/4.scan");
    ASSERT_TRUE(TLib::SavePic(picture, "Users", "Pic", "UserId", 4));
    EXPECT_EQ(readFile(file), picture);
    EXPECT_EQ(TLib::LoadPic("Users", "Pic", "UserId", 4), picture);

    operation([] { return !TLib::SavePic({}, "Users", "Pic", "UserId", 4); });
    EXPECT_EQ(TLib::LoadPic("Users", "Pic", "UserId", 4), picture);
    ASSERT_TRUE(TLib::SavePic({}, "Users", "Pic", "UserId", 4));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(rows("SELECT UserId, Pic FROM Users"), QStringList("4|"));

    db::connection().run("CREATE TABLE Scans (A BIGINT, B BIGINT, Pic BYTEA)");
    ASSERT_TRUE(TLib::SavePic(picture, "Scans", "Pic", {{"A", 1}, {"B", 2}}, true));
    EXPECT_EQ(TLib::LoadPicWhere("Scans", "Pic", "A = 1 AND B = 2", true), picture);

    EXPECT_FALSE(TLib::SavePic(picture, "../Users", "Pic", "UserId", 4));
    db::execute("UPDATE Users SET Pic = '../../secret'");
    EXPECT_THROW(TLib::LoadPic("Users", "Pic", "UserId", 4), Failure);
}

TEST_F(SharedTables, ASayingIsShownAndExported)
{
    db::execute("INSERT INTO Ahadis (ID, Goyandeh, MatnFarsi, Sanad) VALUES (1, 'who', 'what', 'where')");
    EXPECT_TRUE(TLib::SelectHadis(1).startsWith("who : what ..."));
    EXPECT_EQ(TLib::SelectHadis(2), "");

    QString shown;
    EXPECT_EQ(TLib::MoveText("ab ", shown, TLib::MoveText("ab ", shown, 0, false), false), 0);
    TLib::MoveText("ab ", shown, 1, true);
    EXPECT_EQ(shown, "ba");

    const QString file = programPath("sayings.json");
    const db::Table sayings = db::query("SELECT ID AS id FROM Ahadis");
    EXPECT_TRUE(TLib::AdoQuerytoJSON("q", sayings, file) && TLib::AdoQuerytoJSON("q", sayings, file));
    EXPECT_TRUE(isOwnersAlone(file));
    EXPECT_EQ(readFile(file).simplified(), "\xEF\xBB\xBF"
                                           R"({ "q": [ { "id": "1" } ] } { "q": [ { "id": "1" } ] })");
}
