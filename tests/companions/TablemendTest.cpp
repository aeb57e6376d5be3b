#include "companions/Program.h"
#include "companions/UpdateFixture.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Version.h"
#include "support/ui/GridDriver.h"
#include "tablemend/Form1.h"

namespace {

class Tablemend : public UpdateTest {
protected:
    void open(const db::UpdateScripts& scripts)
    {
        db::writeScripts(file, scripts);
        user.open<tablemend::TForm1>();
    }

    QStringList proposal()
    {
        user.trigger("aNew");
        return {user.text("id"), user.text("DBVer"), user.text("AppVer"), user.text("Date")};
    }

    const QString file = programPath("DB.sqlite");
};

TEST_F(Tablemend, TheProgramOpensItsList)
{
    db::writeScripts(file, {});
    Program program("Tablemend");
    EXPECT_TRUE(program.runsUntil([&] { return program.hasOpen(file); }));
}

TEST_F(Tablemend, AScriptWrittenHereIsTheOneThatRenovoApplies)
{
    open({});
    EXPECT_EQ(proposal(), QStringList({"1", "1", "1.0.0.0", "1405/10/05"}));
    user.type("DBVer", QString::number(db::schemaVersion() + 1));
    user.field("SqlText").changeTo("INSERT INTO Tag VALUES (7, 'GO یک')\nGO\nINSERT INTO Tag VALUES (8, 'b')");
    user.press("Ctrl+S");

    publish("4.3.0.0", {{program, versionMark("4.3.0.0")}, {"update/DB.sqlite", readFile(file)}});
    run();
    EXPECT_EQ(rows("SELECT * FROM Tag ORDER BY TagId"), QStringList({"7|GO یک", "8|b"}));
    EXPECT_EQ(databaseVersion(), db::schemaVersion() + 1);
}

TEST_F(Tablemend, NumbersEditsRefusesAndDeletes)
{
    const QString longScript = QString("SELECT 1;\n").repeated(100);
    open({{3, 12, "2.0.0.0", "1404/01/01", longScript}, {7, 9, "2.1.0.0", "1404/02/01", "SELECT 2"}});
    GridDriver list(user);
    EXPECT_EQ(list.column("id"), QStringList({"7", "3"}));

    EXPECT_EQ(proposal(), QStringList({"8", "13", "2.1.0.0", "1405/10/05"}));
    user.type("AppVer", "2.1");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList({"AppVer", "SqlText"}));
    user.press("Esc");
    EXPECT_EQ(db::readScripts(file).size(), 2u);

    list.doubleClick(3);
    user.type("id", "7");
    prompts.take();
    user.trigger("aSave");
    EXPECT_EQ(prompts.take(), QStringList{"ردیف ذخیره نشد.\nشماره وارد شده تکراری است."});
    user.type("id", "4");
    user.trigger("aSave");
    EXPECT_EQ(db::readScripts(file).at(1).SqlText, longScript);

    list.select(7);
    user.trigger("aDelete");
    EXPECT_EQ(proposal().first(3), QStringList({"5", "13", "2.0.0.0"}));
}

TEST_F(Tablemend, DoesNotStartWithoutItsFile)
{
    EXPECT_FALSE(user.open<tablemend::TForm1>().isOpen());
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
