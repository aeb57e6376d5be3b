#include "basewright/ToolsPage.h"
#include "companions/BasewrightFixture.h"
#include "companions/Program.h"
#include "core/Files.h"
#include "core/Passwords.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/Version.h"
#include "db/admin/Backup.h"
#include "db/admin/Catalog.h"
#include "db/admin/Zip.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"

#include <QProgressBar>

namespace {

using Basewright = BasewrightTest;

QMap<QString, qint64> rowCounts()
{
    QMap<QString, qint64> counts;
    for (const QString& table : db::tableNames(db::connection()))
        counts[table.toLower()] = db::queryValue(Sql("SELECT COUNT(*) FROM " + db::quotedName(table))).number();
    return counts;
}

/// The places, of a thousand, that each progress bar shows once it is shown.
class BarWatch : public QObject {
public:
    BarWatch() { qApp->installEventFilter(this); }

    std::vector<int> places;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* bar = qobject_cast<QProgressBar*>(watched); bar && event->type() == QEvent::Show)
            connect(bar, &QProgressBar::valueChanged, this, [this](int place) { places.push_back(place); });
        return false;
    }
};

TEST_F(Basewright, TheProgramSettlesTheFoldersAndHidesItsPassword)
{
    writeFile(programPath("DefaultFiles/form"), "");
    ini::write(ini::DataTabPassword, "open_1234");
    EXPECT_TRUE(Program("Basewright").runsUntil([] { return isPasswordDigest(ini::stored(ini::DataTabPassword)); }));
    EXPECT_TRUE(QFile::exists(programPath("Files/form")));
}

TEST_F(Basewright, ProposesTheMainProgramOnAFirstStart)
{
    QFile::remove(ini::filePath());
    for (const char* name : {"Alms", "Alms_old", "Basewright57", "Courida", "Renovo", "Tablemend"}) {
        writeFile(programPath(name), versionMark("1.0.0.0"));
        QFile::setPermissions(programPath(name), QFile::ReadOwner | QFile::ExeOwner);
    }
    user.open<basewright::TMainForm>();
    EXPECT_EQ(user.text("MDFName"), "Alms_Data.MDF");
    EXPECT_EQ(user.text("UserName"), "sa");
    EXPECT_FALSE(user.canTrigger("DBConnectBtn"));
    EXPECT_FALSE(user.field("NetworkPath").isEnabled());

    user.choose("DirectPath", "Direct");
    user.choose("NetworkPath", "Network");
    user.trigger("DefualtButton");
    EXPECT_EQ(user.text("NetworkPath"), "Local");
}

TEST_F(Basewright, AFailedConnectionWritesNoSettings)
{
    const QByteArray before = readFile(ini::filePath());
    user.open<basewright::TMainForm>();
    user.choose("Engine", "PostgreSQL");
    user.type("DistanceName", "127.0.0.1:1");
    user.trigger("SQLServerConnectBtn");
    EXPECT_TRUE(user.text("ConnectionLog").startsWith("امکان اتصال به PostgreSQL وجود ندارد"));

    writeFile(programPath("DB/Junk_Data.MDF"), QByteArray(4096, 'x'));
    user.choose("Engine", "SQLite");
    EXPECT_EQ(user.widget<QAbstractButton>("SQLServerConnectBtn").text(), "اتصال به SQLite");
    user.type("DBName", "Junk");
    user.trigger("DBConnectBtn");
    EXPECT_FALSE(isConnected());
    EXPECT_FALSE(user.text("ConnectionLog").contains("با موفقیت"));
    EXPECT_EQ(readFile(ini::filePath()), before);
}

TEST_F(Basewright, CreatesFillsDetachesAndAttachesADatabase)
{
    const QString name = "Made \"here\" " + QString::number(QCoreApplication::applicationPid());
    const auto dropped = dropsAtTheEnd(name);
    const Form& first = start();
    user.type("DBName", name);
    user.trigger("DBConnectBtn");
    EXPECT_TRUE(user.text("ConnectionLog").endsWith("فايلهاي بانك اطلاعاتي پيدا نشد."));
    user.trigger("DBCreateBtn");
    user.trigger("DBConnectBtn");
    EXPECT_EQ(ini::stored(ini::DBName), name);

    user.turnTo(Page::DBUpdate);
    user.trigger("RunAllBtn");
    EXPECT_EQ(user.text("DBVersionEdit"), QString::number(db::schemaVersion()));
    db::execute("INSERT INTO Tag VALUES (1, 'kept')");
    user.turnTo(Page::Tools);
    user.trigger("DetachdbBtn");
    EXPECT_FALSE(first.isOpen());
    const QString engine = TestDatabase::onPostgres() ? "PostgreSQL" : "SQLite";
    EXPECT_THAT(prompts.take(), testing::Contains("دیتابیس با موفقیت از " + engine + " جدا شد"));
    EXPECT_EQ(filesUnder(programPath("DB")).filter("Made"), QStringList{name + "_Data.MDF"});

    start();
    user.trigger("DBConnectBtn");
    if (TestDatabase::onPostgres()) {
        EXPECT_FALSE(isConnected());
        user.trigger("DBConnectBtn");
    }
    EXPECT_EQ(rows("SELECT TagName FROM Tag"), QStringList{"kept"});
}

TEST_F(Basewright, MovesAFilledOfficeFromSqliteToPostgres)
{
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "It starts from SQLite";
    demo::fill();
    const auto before = rowCounts();
    db::use(nullptr);
    // A name of its own, and the server left as it was found, even after a failure.
    const QString moved = "moved_" + QString::number(QCoreApplication::applicationPid());
    ini::write(ini::DBName, moved);
    const auto dropped = dropsAtTheEnd(moved);

    user.open<basewright::TMainForm>();
    user.choose("Engine", "PostgreSQL");
    user.type("DistanceName", TestDatabase::server().host);
    user.type("UserName", "");
    user.trigger("SQLServerConnectBtn");
    user.trigger("AttachdbBtn");
    ASSERT_TRUE(isConnected()) << user.text("ConnectionLog").toStdString();
    EXPECT_EQ(db::engineOf(db::connection()), db::EngineKind::PostgreSQL);
    EXPECT_EQ(db::Location::configured().engine, db::EngineKind::PostgreSQL);
    EXPECT_EQ(rowCounts(), before);
}

TEST_F(Basewright, BacksUpAndRestores)
{
    writeFile(programPath("Files/letter"), "first");
    db::execute("INSERT INTO Tag VALUES (1, 'first')");
    const Form& window = connectAndTurnTo(Page::Tools);
    const QString name = "Backup_" + ini::read(ini::DBName) + "_1405_10_05.zip";
    for (const char* button : {"BackUpBtn", "BackUpBtn", "BackUpFilesButton", "FullBackUpButton"}) {
        prompts.answer(true);
        user.trigger(button);
    }
    EXPECT_EQ(filesUnder(backupFolder()), QStringList({"Database" + name, "Files" + name, "Full" + name}));

    writeFile(programPath("Files/letter"), "second");
    db::execute("DELETE FROM Tag");
    const auto restore = [&](const QString& archive) {
        prompts.answer(true);
        user.onChoosePath(archive);
        user.trigger("RestorBtn");
    };
    db::writeZip(programPath("other.zip"), {{"Renovo", programPath("Files/letter")}});
    restore(programPath("other.zip"));
    EXPECT_TRUE(lastMessage().startsWith("!!! اطلاعات بدرستي برگردانده نشده است\n"));

    restore(backupFolder() + "/Full" + name);
    EXPECT_EQ(lastMessage(), "عملیات برگرداندن پشتیبان با موفقیت به پایان رسید.");
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(rows("SELECT TagName FROM Tag"), QStringList{"first"});
    EXPECT_EQ(readFile(programPath("Files/letter")), "first");
}

TEST_F(Basewright, RestoresIntoANewDatabaseWhenTheOldOneIsLost)
{
    db::execute("INSERT INTO Tag VALUES (1, 'saved')");
    const QString archive = db::makeBackup(*db::Administration::of(), {db::BackupKind::Database, "evening"});
    start();
    const QString name = "Anew" + QString::number(QCoreApplication::applicationPid());
    const auto dropped = dropsAtTheEnd(name);
    user.type("DBName", name);
    user.trigger("DBCreateBtn");
    user.trigger("DBConnectBtn");
    user.turnTo(Page::Tools);
    prompts.answer(true);
    user.onChoosePath(archive);
    user.trigger("RestorBtn");
    EXPECT_EQ(lastMessage(), "عملیات برگرداندن پشتیبان با موفقیت به پایان رسید.");
    EXPECT_EQ(rows("SELECT TagName FROM Tag"), QStringList{"saved"});
}

TEST_F(Basewright, AsksForAnotherPlaceWhileThereIsNoRoom)
{
    user.onChoosePath(QDir::tempPath());
    user.onChoosePath("");
    EXPECT_EQ(basewright::folderWithRoom(std::numeric_limits<qint64>::max(), programFolder()), "");
    EXPECT_EQ(prompts.take().size(), 2);
}

TEST_F(Basewright, ListsAndRunsUpdateScripts)
{
    const qint64 newest = db::schemaVersion();
    const auto number = [&](int nth) { return QString::number(newest + nth); };
    db::writeScripts(programPath("Update/DB.sqlite"),
                     {{1, 1, "1.0.0.0", "", "SELECT 1"},
                      {2, newest + 1, "4.2.0.0", "", "INSERT INTO Tag VALUES (1, 'a')"},
                      {3, newest + 2, "4.10.0.0", "", "DELETE FROM Tag GO not sql"}});
    connectAndTurnTo(Page::DBUpdate);
    GridDriver list(user);
    EXPECT_EQ(list.column("DBVer"), QStringList({number(1), number(2)}));
    user.tick("AppVersionCheck", false);
    user.type("AppVersionEdit", "4.2.3.5");
    EXPECT_EQ(list.column("DBVer"), QStringList{number(1)});
    user.tick("AppVersionCheck");

    user.trigger("RunAllBtn");
    EXPECT_TRUE(lastMessage().startsWith("اسکریپت اجرا نشد\n"));
    EXPECT_EQ(list.column("DBVer"), QStringList{number(2)});
    EXPECT_EQ(db::count("Tag"), 1);

    user.tick("CheckBox1", false);
    list.select(1);
    user.trigger("RunOneBtn");
    EXPECT_EQ(user.text("DBVersionEdit"), "1");
}

TEST_F(Basewright, SaysWhatItRanAndWhenItsListIsOlder)
{
    const qint64 newest = db::schemaVersion();
    const auto number = [&](int nth) { return QString::number(newest + nth); };
    const auto setDatabaseVersion = [](qint64 version) {
        db::execute(
            Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", QString::number(version)));
    };
    const QString list = programPath("Update/DB.sqlite");
    db::writeScripts(list, {{1, newest + 1, "1.0.0.0", "", "CREATE TABLE Extra (a BIGINT)"},
                            {2, newest + 2, "1.0.0.0", "", " "},
                            {3, newest + 3, "1.0.0.0", "", "DROP TABLE Extra"}});
    const auto note = [&] {
        const auto* label = user.form().findChild<QLabel*>("ListNote");
        return label->isVisible() ? label->text() : QString();
    };
    connectAndTurnTo(Page::DBUpdate);
    EXPECT_EQ(note(), "");
    const BarWatch bar;
    user.trigger("RunAllBtn");
    EXPECT_EQ(bar.places, (std::vector<int>{330, 1000})); // one bar over the three
    EXPECT_EQ(lastMessage(), "اسکریپت های شماره " + number(1) + "، " + number(3) +
                                 " اجرا شد و پایگاه داده اکنون نسخه " + number(3) + " است.");
    EXPECT_EQ(note(), "");
    user.tick("CheckBox1", false);
    GridDriver(user).select(2); // the empty one
    user.trigger("RunOneBtn");
    EXPECT_EQ(lastMessage(),
              "اسکریپت های انتخاب شده خالی بودند و اجرا نشدند. پایگاه داده اکنون نسخه " + number(3) + " است.");
    user.tick("CheckBox1");

    // Release 1.0's list, under the programs of this one.
    db::writeScripts(list, {{1, 1, "1.0.0.0", "", "SELECT 1"}});
    setDatabaseVersion(1);
    user.turnTo(Page::Tools);
    user.turnTo(Page::DBUpdate);
    EXPECT_TRUE(note().startsWith("فهرست اسکریپت ها (Update/DB.sqlite) تنها تا نسخه 1 را دارد و این نرم افزار نسخه " +
                                  number(0) + " را می خواهد"));
    EXPECT_FALSE(user.canTrigger("RunAllBtn")); // it has nothing to run

    db::writeScripts(list, {{1, newest - 1, "1.0.0.0", "", "SELECT 1"}, {2, newest, "1.0.0.0", "", "SELECT 1"}});
    setDatabaseVersion(newest + 1);
    user.turnTo(Page::Tools);
    user.turnTo(Page::DBUpdate);
    EXPECT_TRUE(note().startsWith("فهرست اسکریپت ها (Update/DB.sqlite) تنها تا نسخه " + number(0) +
                                  " را دارد و پایگاه داده نسخه " + number(1) + " است"));
}

TEST_F(Basewright, RunsLoadedSqlAndCountsItsRows)
{
    const QString text =
        "insert into Tag values (1, 'go یک'), (2, 'b')\ngo\nselect * from Tag\nGo\ndelete from Tag where TagId = 2";
    writeFile(programPath("work.sql"), QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom)(text));
    connectAndTurnTo(Page::RunSqlQuery);
    user.tick("UnicodeCheck", false);
    user.onChoosePath(programPath("work.sql"));
    user.trigger("LoadSQLBtn");
    user.trigger("RunSQLBtn");
    EXPECT_EQ(user.text("SQLMemo"),
              text + "\nتعداد 2 رکورد تغییر کردند\nتعداد 0 رکورد تغییر کردند\nتعداد 1 رکورد تغییر کردند");
    EXPECT_EQ(rows("SELECT TagName FROM Tag"), QStringList{"go یک"});
}

TEST_F(Basewright, RefusesAFileInAnotherEncoding)
{
    writeFile(programPath("work.sql"), "insert into Tag values (1, '\xDA\xE1\xED')");
    connectAndTurnTo(Page::RunSqlQuery);
    for (const bool unicode : {true, false}) {
        user.tick("UnicodeCheck", unicode);
        user.onChoosePath(programPath("work.sql"));
        user.trigger("LoadSQLBtn");
        EXPECT_TRUE(lastMessage().contains("UTF-8"));
        EXPECT_EQ(user.text("SQLMemo"), "");
    }
}

TEST_F(Basewright, SqlThatFailsLeavesNoTransactionOpen)
{
    connectAndTurnTo(Page::RunSqlQuery);
    user.field("SQLMemo").changeTo("insert into Tag values (1, 'a') go begin; delete from Tag; not sql; commit");
    user.trigger("RunSQLBtn");
    EXPECT_TRUE(lastMessage().startsWith("اسکریپت اجرا نشد\n"));
    EXPECT_EQ(db::count("Tag"), 1);
}

TEST_F(Basewright, UnifiesLettersAndClearsTheLog)
{
    demo::fill();
    db::execute("UPDATE Person SET Name = '\u06CC\u06A9 \u064A\u0643'");
    const qint64 logged = db::count("Log"), changes = db::count("LogData");
    connectAndTurnTo(Page::Tools);
    user.trigger("FixProblemBtn");
    EXPECT_EQ(rows("SELECT DISTINCT Name FROM Person"), QStringList{"\u064A\u0643 \u064A\u0643"});
    user.trigger("FixProblemPersianBtn");
    EXPECT_EQ(rows("SELECT DISTINCT Name FROM Person"), QStringList{"\u06CC\u06A9 \u06CC\u06A9"});

    user.trigger("ClearLogBtn");
    EXPECT_TRUE(lastMessage().endsWith(QString("تعداد %1 رکورد حذف شدند").arg(logged)));
    EXPECT_EQ(db::count("Log"), 0);
    EXPECT_EQ(db::count("LogData"), changes);
}

} // namespace
