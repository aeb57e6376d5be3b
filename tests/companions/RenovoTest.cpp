#include "companions/Program.h"
#include "companions/UpdateFixture.h"
#include "core/Files.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "core/Version.h"
#include "renovo/MainForm.h"
#include "renovo/UpdateRun.h"
#include "shared/ToolWindow.h"
#include "support/ui/GridDriver.h"

#include <csignal>

using testing::Contains;

namespace {

using Renovo = UpdateTest;

const QString succeeded = "بروزرسانی با موفقیت انجام شد";
const QString upToDate = "نرم افزار شما کاملا بروز است و نیازی به بروزرسانی ندارد";
const QString noScriptDue = "پایگاه داده کاملا بروز است و نیازی به بروزرسانی ندارد";

/// The version of a new database, which has every script of the build's list; the tests' own scripts follow it.
const qint64 newest = db::schemaVersion();

/// The `nth` script after those of the build.
db::UpdateScript script(int nth, const QString& appVersion, const QString& text)
{
    return {newest + nth, newest + nth, appVersion, "1405/10/01", text};
}

const db::UpdateScript addTable =
    script(1, "4.3.0.0", "CREATE TABLE Extra (N BIGINT)\nGO\nINSERT INTO Extra VALUES (1)");

/// The beginning of what Renovo says of a database that is newer than the installed program.
QString outgrown(qint64 found, const QString& program, const QString& version, qint64 known)
{
    return QString("پایگاه داده برای نرم افزاری جدیدتر است: نسخه آن %1 است و نرم افزار نصب شده، %2 نسخه %3، تنها تا "
                   "نسخه %4 را می شناسد")
        .arg(found)
        .arg(program, version)
        .arg(known);
}

QString versionOf(const QString& file)
{
    return TLib::iGetFileVersion(programPath(file));
}

TEST_F(Renovo, TheProgramInstallsAnUpdateByItself)
{
    publish("4.3.0.0", release("4.3.0.0", {addTable}));
    EXPECT_TRUE(Program("Renovo").runsUntil([] { return databaseVersion() == newest + 1; }));
    EXPECT_EQ(versionOf(program), "4.3.0.0");
    EXPECT_EQ(filesUnder(backupFolder()).size(), 1);
}

TEST_F(Renovo, InstallsEachUpdateInTurnAndKeepsWhatItReplaces)
{
    const db::UpdateScripts scripts{addTable, script(2, "4.10.0.0", "INSERT INTO Extra VALUES (2)"),
                                    script(3, "5.0.0.0", "DROP TABLE Extra")};
    Contents first = release("4.3.0.0", scripts);
    first.insert(
        {{"Renovo", "updater"}, {"persian.dll", "new"}, {"files/form", "theirs"}, {"update.sh", "echo x >> ran"}});
    publish("4.3.0.0", first);
    publish("4.10.0.0", release("4.10.0.0", scripts));
    writeFile(programPath("persian.dll"), "old");
    writeFile(programPath("download/4.3.0.0.zip.sig"), "of an archive that was deleted");

    const QStringList lines = run();
    EXPECT_EQ(lines.count(succeeded), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(service.take().at(0).path, "/api/myupdate?software=" + program.toLower().toUtf8() + "&version=4.2.0.0");
    EXPECT_FALSE(ini::stored(ini::UpdatePassword).endsWith("secret"));

    EXPECT_EQ(databaseVersion(), newest + 2);
    EXPECT_EQ(rows("SELECT N FROM Extra ORDER BY N"), QStringList({"1", "2"}));
    EXPECT_EQ(versionOf(program), "4.10.0.0");
    EXPECT_EQ(versionOf(program + "_old"), "4.3.0.0");
    EXPECT_EQ(versionOf("old/" + program + "_14051005"), "4.2.0.0");
    for (const QString& name : {QString("Renovo"), program})
        EXPECT_TRUE(QFileInfo(programPath(name)).isExecutable()) << name.toStdString();
    EXPECT_EQ(readFile(programPath("persian_old.dll")), "old");
    EXPECT_EQ(readFile(programPath("ran")), "x\n");
    EXPECT_EQ(filesUnder(programPath("Files")), QStringList({"form", "letter"}));
    EXPECT_EQ(filesUnder(backupFolder()), QStringList{"FullBackup_" + program + "_1405_10_05.zip"});
    EXPECT_EQ(QDir(programPath("download")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Renovo, AnUntrustworthyPackageChangesNothingAndStopsTheRun)
{
    const QString file = "4.3.0.0.zip", badSignature = "امضای فایل بروزرسانی تایید نشد";
    const QString badArchive = "در اکسترکت فایل دانلود شده مشکلی به وجود آمده است",
                  refused = "این بروزرسانی نصب نمی شود";
    const auto relist = [&](const QString& field, const QString& value) {
        QJsonObject update = listed[0].toObject();
        update[field] = value;
        listed[0] = update;
    };
    const std::pair<std::function<void()>, QString> faults[]{
        {[&] { downloads[file].body[40] = char(~downloads[file].body[40]); }, badSignature},
        {[&] { downloads.remove(file + ".sig"); }, badSignature},
        {[&] { writeFile(programPath("download/" + file), downloads["4.4.0.0.zip"].body); }, badSignature},
        {[&] { downloads[file].delivery = HttpServer::Answer::Delivery::CutShort; }, "خطا در دانلود فایل بروزرسانی"},
        {[&] { downloads[file].body.replace("update/", "../../a"), sign(file); }, badArchive},
        {[&] { downloads[file].body.chop(30), sign(file); }, badArchive},
        {[&] { relist("file_name", "...zip"); }, refused},
        {[&] { relist("master_name", "../Benevia"); }, refused},
        {[&] { relist("update_vesion", "4.3.0.1"); }, refused},
        {[&] {
             listed = {}, publish("4.3.0.0", {{"update/DB.sqlite", {}}});
         },
         refused},
    };
    for (int number = 0; const auto& [spoil, complaint] : faults) {
        SCOPED_TRACE(number++);
        listed = {};
        publish("4.3.0.0", release("4.3.0.0", {addTable}));
        publish("4.4.0.0", release("4.4.0.0", {addTable}));
        spoil();

        const QStringList lines = run();
        EXPECT_EQ(lines.value(lines.size() - 2), complaint);
        EXPECT_EQ(versionOf(program), "4.2.0.0");
        EXPECT_EQ(databaseVersion(), newest);
        EXPECT_FALSE(QFile::exists(programPath("download/" + file)));
        EXPECT_FALSE(QFile::exists(programPath("download/4.3.0.0")));
    }
    EXPECT_EQ(filesUnder(backupFolder()).size(), std::ssize(faults));
}

TEST_F(Renovo, PassesOverWhatIsNotNewerAndStillRunsTheWaitingScripts)
{
    publish("4.1.0.0", release("4.1.0.0", {addTable}));
    publish("4.2.0.0", release("4.2.0.0", {addTable}));
    db::writeScripts(programPath("Update/DB.sqlite"),
                     {script(1, "4.2.0.0", addTable.SqlText), script(2, "4.2.0.0", "INSERT INTO Extra VALUES (2)")});
    // An older package whose install was cut short, and the folder alone that an earlier Renovo may leave.
    for (const QString file : {"4.1.0.0.zip", "4.1.0.0.zip.sig"})
        writeFile(programPath("download/" + file), downloads[file].body);
    makeFolder(programPath("download/4.1.0.0"));
    makeFolder(programPath("download/4.2.0.0"));

    const QStringList lines = run();
    EXPECT_THAT(lines, Contains("نسخه بروزرسانی 4.1.0.0 از نسخه نصب شده 4.2.0.0 جدیدتر نیست و نصب نمی شود"));
    EXPECT_THAT(lines, Contains("نسخه بروزرسانی 4.2.0.0 از نسخه نصب شده 4.2.0.0 جدیدتر نیست و نصب نمی شود"));
    EXPECT_EQ(lines.last(), succeeded);
    EXPECT_EQ(databaseVersion(), newest + 2);
    EXPECT_EQ(rows("SELECT N FROM Extra ORDER BY N"), QStringList({"1", "2"}));
    EXPECT_EQ(versionOf(program), "4.2.0.0");
    EXPECT_EQ(service.take().size(), 1); // the list alone: nothing was downloaded
    EXPECT_EQ(QDir(programPath("download")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"4.2.0.0"});
    EXPECT_EQ(run().last(), upToDate);
}

TEST_F(Renovo, RunsTheWaitingScriptsBeforeANewerPackageThatFails)
{
    db::writeScripts(programPath("Update/DB.sqlite"), {script(1, "4.2.0.0", addTable.SqlText)});
    Contents failing = release("4.3.0.0", {script(1, "4.2.0.0", addTable.SqlText)});
    failing["update.sh"] = "exit 3";
    publish("4.3.0.0", failing);

    const QStringList lines = run();
    EXPECT_THAT(lines, Contains("بچ فایل اجرا نشد"));
    EXPECT_THAT(lines, testing::Not(Contains(succeeded)));
    EXPECT_EQ(databaseVersion(), newest + 1);
    EXPECT_EQ(db::count("Extra"), 1);
}

TEST_F(Renovo, FinishesABegunPackageWhoseArchiveHasBeenDamagedSince)
{
    listsOnlyNewer = true;
    Contents contents = release("4.3.0.0", {addTable});
    contents["update.sh"] = "test -f ready && echo x >> ran";
    publish("4.3.0.0", contents);
    EXPECT_THAT(run(), Contains("بچ فایل اجرا نشد"));
    ASSERT_EQ(versionOf(program), "4.3.0.0");
    writeFile(programPath("ready"), "");
    QByteArray archive = readFile(programPath("download/4.3.0.0.zip"));
    archive[40] = char(~archive[40]);
    writeFile(programPath("download/4.3.0.0.zip"), archive);

    const auto served = std::exchange(downloads, {});
    EXPECT_THAT(run(), testing::AllOf(Contains("خطا در دانلود فایل بروزرسانی"), testing::Not(Contains(succeeded))));
    downloads = served;
    EXPECT_EQ(run().last(), succeeded);
    EXPECT_EQ(readFile(programPath("ran")), "x\n");
    EXPECT_EQ(databaseVersion(), newest + 1);
    EXPECT_EQ(run().last(), upToDate);
}

TEST_F(Renovo, FinishesBegunPackagesThatAreNoLongerListedInTheOrderOfTheirVersions)
{
    const db::UpdateScripts scripts{addTable, script(2, "4.10.0.0", "INSERT INTO Extra VALUES (2)")};
    publish("4.10.0.0", release("4.10.0.0", scripts));
    publish("4.3.0.0", release("4.3.0.0", scripts));
    begin("4.10.0.0");
    begin("4.3.0.0");
    listed = {};

    const QStringList lines = run();
    EXPECT_EQ(lines.count(succeeded), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(versionOf(program), "4.10.0.0");
    EXPECT_EQ(versionOf(program + "_old"), "4.3.0.0");
    EXPECT_EQ(databaseVersion(), newest + 2);
}

TEST_F(Renovo, ABegunPackageOfAnotherVersionThanItIsTakenForGoes)
{
    publish("4.1.0.0", release("4.1.0.0", {}));
    begin("4.1.0.0");
    QJsonObject update = listed[0].toObject(); // the list is not signed
    update["update_vesion"] = "4.3.0.0";
    listed[0] = update;

    const QStringList lines = run();
    EXPECT_EQ(lines.value(lines.size() - 2), "این بروزرسانی نصب نمی شود");
    EXPECT_EQ(versionOf(program), "4.2.0.0");

    // Cut short while it was first extracted, before its main program came out, and withdrawn since: it is taken
    // for the installed version, and goes.
    publish("4.3.0.0", release("4.3.0.0", {}));
    begin("4.3.0.0");
    QFile::remove(programPath("download/4.3.0.0/" + program));
    listed = {};
    EXPECT_THAT(run(), Contains("نسخه بسته بروزرسانی 4.3.0.0 است و نه 4.2.0.0 که در فهرست آمده است."));
    EXPECT_EQ(run().last(), upToDate);
}

TEST_F(Renovo, NamesBothVersionsOfADatabaseThatIsNewerThanItsProgram)
{
    db::writeScripts(programPath("Update/DB.sqlite"),
                     {script(1, "4.2.0.0", addTable.SqlText), script(2, "4.3.0.0", "DROP TABLE Extra")});
    setDatabaseVersion(newest + 1);
    EXPECT_EQ(run().last(), upToDate);

    setDatabaseVersion(newest + 2);
    const QString said = run().last();
    EXPECT_TRUE(said.startsWith(outgrown(newest + 2, program, "4.2.0.0", newest + 1))) << said.toStdString();
    EXPECT_TRUE(said.contains("Renovo را دوباره اجرا کنید"));
}

/// A database that another computer's later release has updated, where this computer's service lists releases that
/// are newer than its program and still older than the database: each is installed, and none is called a success.
TEST_F(Renovo, SaysNoSuccessOverAReleaseThatWillRefuseTheDatabase)
{
    const db::UpdateScripts scripts{script(1, "4.2.0.0", addTable.SqlText), script(2, "4.3.0.0", "DROP TABLE Extra"),
                                    script(3, "4.4.0.0", "DROP TABLE Later")};
    for (const bool onlyNewer : {false, true}) {
        SCOPED_TRACE(onlyNewer ? "a service that lists only newer updates" : "a service that lists all");
        listsOnlyNewer = onlyNewer;
        listed = {};
        writeFile(programPath(program), versionMark("4.2.0.0"));
        db::writeScripts(programPath("Update/DB.sqlite"), {scripts[0]});
        setDatabaseVersion(newest + 3);
        publish("4.1.0.0", release("4.1.0.0", {scripts[0]}));
        publish("4.3.0.0", release("4.3.0.0", {scripts[0], scripts[1]}));
        publish("4.3.5.0", release("4.3.5.0", {scripts[0], scripts[1]}));
        prompts.take();

        for (int again = 0; again < 2; ++again) {
            const QStringList lines = run();
            EXPECT_THAT(lines, testing::AllOf(testing::Not(Contains(succeeded)), testing::Not(Contains(noScriptDue))))
                << lines.join('\n').toStdString();
            EXPECT_TRUE(lines.last().startsWith(outgrown(newest + 3, program, "4.3.5.0", newest + 2)))
                << lines.last().toStdString();
            EXPECT_EQ(lines.filter("پایگاه داده برای نرم افزاری جدیدتر است").size(), 1);
            EXPECT_EQ(prompts.take(), QStringList());
            EXPECT_EQ(versionOf(program), "4.3.5.0");
            EXPECT_EQ(QDir(programPath("download")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        }

        // The release that updated the database comes to this computer's service too.
        publish("4.4.0.0", release("4.4.0.0", scripts));
        const QStringList lines = run();
        EXPECT_THAT(lines, Contains(noScriptDue));
        EXPECT_EQ(lines.last(), succeeded);
        EXPECT_EQ(prompts.take(), QStringList{"بروزرسانی با موفقیت به اتمام رسید"});
        EXPECT_EQ(versionOf(program), "4.4.0.0");
        EXPECT_EQ(databaseVersion(), newest + 3);
    }
}

TEST_F(Renovo, EndsWithTheNewestProgramOnTheNewestSchemaWhereverItsRunIsKilled)
{
    const auto adding = [](int nth, const QString& appVersion, const QString& before = {}) {
        return script(nth, appVersion, before + "INSERT INTO Applied VALUES (" + QString::number(nth) + ")");
    };
    const db::UpdateScripts scripts{adding(1, "4.3.0.0", "CREATE TABLE Applied (N BIGINT)\nGO\n"), adding(2, "4.3.0.0"),
                                    adding(3, "4.10.0.0"), adding(4, "4.10.0.0")};
    publish("4.1.0.0", release("4.1.0.0", {}));
    publish("4.3.0.0", release("4.3.0.0", scripts));
    Contents last = release("4.10.0.0", scripts);
    last["update.sh"] = "echo x >> ran";
    last["notes.txt"] = "what it changes";
    publish("4.10.0.0", last);

    const auto startAgain = [&] {
        for (const char* folder : {"download", "old", "Update", "BackUp"})
            QDir(programPath(folder)).removeRecursively();
        QFile::remove(programPath("ran"));
        writeFile(programPath(program), versionMark("4.2.0.0"));
        db::connection().run("DROP TABLE IF EXISTS Applied");
        setDatabaseVersion(newest);
    };
    const auto expectNewest = [&](const QStringList& lines) {
        EXPECT_EQ(versionOf(program), "4.10.0.0") << lines.join('\n').toStdString();
        EXPECT_EQ(databaseVersion(), newest + 4);
        EXPECT_EQ(rows("SELECT N FROM Applied ORDER BY N"), QStringList({"1", "2", "3", "4"})); // each once
        EXPECT_TRUE(QFile::exists(programPath("ran")));
        EXPECT_EQ(QDir(programPath("download")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        EXPECT_EQ(QDir(programFolder()).entryList({"work-*"}, QDir::Dirs), QStringList());
        EXPECT_EQ(run().last(), upToDate);
    };

    for (const bool onlyNewer : {false, true}) {
        SCOPED_TRACE(onlyNewer ? "a service that lists only newer updates" : "a service that lists all");
        listsOnlyNewer = onlyNewer;
        startAgain();
        const QStringList whole = run();
        expectNewest(whole);
        for (int killed = 1; killed < whole.size(); ++killed) {
            SCOPED_TRACE("killed after: " + whole[killed - 1].toStdString());
            startAgain();
            inProcesses(1, [&](int) {
                renovo::UpdateRun({[left = killed](const QString&) mutable {
                                      if (--left == 0)
                                          std::raise(SIGKILL);
                                  }},
                                  [](const auto&) {})
                    .run();
                ADD_FAILURE() << "the run was not killed";
            });
            const QStringList next = run();
            EXPECT_THAT((QStringList{succeeded, upToDate}), Contains(next.last())) << next.join('\n').toStdString();
            expectNewest(next);
        }
    }
}

TEST_F(Renovo, AFailedScriptIsUndoneAndTriedAgainWhenNothingIsListed)
{
    publish("4.3.0.0", release("4.3.0.0", {addTable, script(2, "4.3.0.0", "DELETE FROM Extra GO DROP TABLE Later")}));
    EXPECT_THAT(run(),
                Contains("خطا در اجرای اسکریپت ارتقای پایگاه داده شماره اسکریپت :" + QString::number(newest + 2)));
    EXPECT_EQ(databaseVersion(), newest + 1);
    EXPECT_EQ(db::count("Extra"), 1);

    listed = {};
    db::connection().run("CREATE TABLE Later (N BIGINT)");
    EXPECT_EQ(run().last(), succeeded);
    EXPECT_EQ(databaseVersion(), newest + 2);
    EXPECT_EQ(run().last(), upToDate);
    EXPECT_EQ(filesUnder(backupFolder()).size(), 2);
}

TEST_F(Renovo, AScriptThatAnotherComputerHasJustAppliedIsNotAppliedAgain)
{
    const auto adding = [](int number) { return script(number, "4.3.0.0", "INSERT INTO Extra VALUES (1)"); };
    publish("4.3.0.0", release("4.3.0.0", {addTable, adding(2), adding(3)}));
    const auto otherComputer = [&](const QString& line) {
        if (line.endsWith("شماره اسکریپت :" + QString::number(newest + 1)))
            db::applyScript(db::connection(), adding(2));
    };
    renovo::UpdateRun({otherComputer}, [](const auto&) {}).run();
    EXPECT_EQ(databaseVersion(), newest + 3);
    EXPECT_EQ(db::count("Extra"), 3);
}

TEST_F(Renovo, ShowsHowFarAScriptHasRun)
{
    publish("4.3.0.0", release("4.3.0.0", {addTable}));
    std::vector<int> shares;
    renovo::UpdateRun({.add = [](const QString&) {}, .scriptRan = [&](int percent) { shares.push_back(percent); }},
                      [](const auto&) {})
        .run();
    EXPECT_EQ(shares, (std::vector<int>{50, 100}));
}

TEST(ToolCaption, CarriesNumbersAboveTen)
{
    EXPECT_EQ(tool::carriedVersion("4.12.10.10"), "4.12.10.10");
    EXPECT_EQ(tool::carriedVersion("4.2.9.25"), "4.3.1.5");
}

TEST_F(Renovo, AFailedBatchFileFailsTheUpdateAndTheArchiveIsUsedAgain)
{
    Contents contents = release("4.3.0.0", {addTable});
    contents["update.sh"] = "test -f ready";
    publish("4.3.0.0", contents);
    EXPECT_THAT(run(), Contains("بچ فایل اجرا نشد"));
    EXPECT_EQ(databaseVersion(), newest);

    writeFile(programPath("ready"), "");
    downloads.clear();
    EXPECT_THAT(run(), testing::AllOf(Contains("فایل بروزرسانی قبلا دانلود شده است"), Contains(succeeded)));
}

TEST_F(Renovo, AsksAfterAFailedBackupAndLeavesLargeDocumentsOut)
{
    publish("4.3.0.0", release("4.3.0.0", {}));
    writeFile(backupFolder(), "in the way");
    prompts.answer(false);
    EXPECT_THAT(run(), Contains("خطا در گرفتن فایل پشتیبان کامل"));
    EXPECT_FALSE(QFile::exists(programPath("download")));
    prompts.answer(true);
    EXPECT_EQ(run().last(), succeeded);

    QFile::remove(backupFolder());
    QFile::resize(programPath("Files/letter"), 100 << 20);
    publish("4.4.0.0", release("4.4.0.0", {}));
    run();
    EXPECT_EQ(filesUnder(backupFolder()), QStringList{"DatabaseBackup_" + program + "_1405_10_05.zip"});
}

TEST_F(Renovo, StopsAtTheFirstStepThatFails)
{
    const std::pair<ini::Entry, QString> faults[]{
        {{ini::UpdatePassword, "wrong"}, "HTTP 401"},
        {{ini::UpdateServiceAddress, "http://updates.invalid"}, "https"},
        {{ini::Engine, "Other"}, "اتصال به پایگاه داده نرم افزار انجام نشد"},
        {{ini::DirectPath, "Perhaps"}, "در خواندن فایل تنظیمات خطایی رخ داده است"},
    };
    for (const auto& [entry, complaint] : faults) {
        ini::write({entry});
        const QStringList lines = run();
        EXPECT_TRUE(lines.last(2).join(' ').contains(complaint)) << complaint.toStdString();
    }
    ini::write(ini::Online, "False");
    EXPECT_EQ(run(), QStringList());
}

TEST_F(Renovo, TheWindowListsAndRunsAndBeneviaLearnsOfTheNewest)
{
    publish("4.3.0.0", release("4.3.0.0", {}));
    publish("4.4.0.0", release("4.4.0.0", {}));
    updates::askForNewest();
    EXPECT_EQ(UpdateVersion, "4.4.0.0");
    EXPECT_EQ(UpdateSize, 120);

    user.open<renovo::TMainForm>();
    user.trigger("updateButton");
    EXPECT_EQ(user.text("UpdateMemo").count(succeeded), 2);
    EXPECT_EQ(user.widget<QProgressBar>().value(), 100);

    listed.removeFirst();
    prompts.take();
    user.turnTo(1);
    user.trigger("refreshButton");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"4.4.0.0|1405/10/01|بهتر|4.4.0.0.zip|120"});
    EXPECT_EQ(prompts.take(), QStringList{renovo::listReceived});
}

TEST_F(Renovo, BeneviaIsToldOnlyOfAVersionNewerThanItsOwn)
{
    UpdateVersion = "9.0.0.0";
    publish("4.1.0.0", release("4.1.0.0", {}));
    publish("4.2.0.0", release("4.2.0.0", {})); // the installed one, listed last
    updates::askForNewest();
    EXPECT_EQ(UpdateVersion, "");

    publish("4.10.0.0", release("4.10.0.0", {}));
    publish("4.3.0.0", release("4.3.0.0", {}));
    updates::askForNewest();
    EXPECT_EQ(UpdateVersion, "4.10.0.0");
}

} // namespace
