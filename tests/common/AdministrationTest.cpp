#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/Secrets.h"
#include "core/SettingIni.h"
#include "db/Pictures.h"
#include "db/admin/Backup.h"
#include "db/admin/Catalog.h"
#include "db/admin/Restored.h"
#include "db/admin/Startup.h"
#include "db/admin/UpdateScripts.h"
#include "db/admin/Zip.h"
#include "support/Fixtures.h"
#include "support/PostgresServer.h"
#include "support/SchemaCatalogue.h"

#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <zip.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Every row of every table.
QStringList everything()
{
    QStringList all;
    for (const QString& table : db::tableNames(db::connection()))
        for (const QString& row : rows(Sql("SELECT * FROM " + db::quotedName(table))))
            all << table.toLower() + ": " + row;
    all.sort();
    return all;
}

void addUsers(Id group, int count)
{
    Transaction transaction;
    db::insert("GroupUser", {{"GroupUserId", group}, {"GroupName", "گروه 'نو' \\ ?"}});
    for (int user = 0; user < count; ++user)
        db::insertNumbered("Users", "UserId", {{"GroupUserId", group}, {"Name", user % 2 ? Value("") : Value()}});
    transaction.commit();
}

class Administration : public DatabaseTest {
protected:
    Administration() { writeFile(document, "first"); }

    QString backUp(db::BackupKind kind, bool keepEarlier = false) const
    {
        return db::makeBackup(*admin, {.kind = kind, .name = "Main", .keepEarlier = keepEarlier, .program = program});
    }

    QStringList restore(const QString& archive) const
    {
        return db::restoreBackup(*admin, {.archive = archive, .program = program});
    }

    /// An archive of one entry.
    QString archiveOf(const QString& name, const QByteArray& content) const
    {
        writeFile(programPath("content"), content);
        db::writeZip(programPath("made/by-hand.zip"), {{name, programPath("content")}});
        return programPath("made/by-hand.zip");
    }

    /// A backup of another database on this run's engine, as `fill` has made it.
    QString backupOf(const std::function<void(db::Connection&)>& fill) const
    {
        db::Location location = admin->location();
        location.name += "_other", location.file += "_other";
        const auto other = db::Administration::of(location);
        other->create();
        const auto dropped = qScopeGuard([&] {
            if (TestDatabase::onPostgres())
                TestDatabase::drop(location.name);
            else
                QFile::remove(location.file);
        });
        fill(*other->connect());
        return db::makeBackup(*other,
                              {.kind = db::BackupKind::Database, .name = "Other", .folder = programPath("made")});
    }

    const QString document = programPath("Files/اسناد/a.txt"), program = programPath("Benevia");
    const std::unique_ptr<db::Administration> admin = db::Administration::of();
};

/// This system's schema, as a new database has it, at the version given.
auto ourSchemaAt(qint64 version)
{
    return [=](db::Connection& database) {
        db::applyPendingScripts(database);
        database.execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", version));
    };
}

/// Another program's database, which also keeps its settings in a table "Setting".
auto anotherProgramsAt(std::optional<qint64> version)
{
    return [=](db::Connection& database) {
        database.run("CREATE TABLE Setting (SettingId INTEGER, SettingName TEXT, SettingValue TEXT, PartName TEXT)");
        database.run("CREATE TABLE Letter (Body TEXT)");
        if (version)
            database.execute(Sql("INSERT INTO Setting VALUES (1, 'DBVersion', ?, 'All')", QString::number(*version)));
    };
}

/// What a restore says of a backup of version `found` that this release's scripts do not bring up.
QString olderWords(qint64 found)
{
    return QString("این پشتیبان از نسخه %1 پایگاه داده است و به نسخه %2، که این نرم افزار می خواهد، بروز نشد؛ چیزی "
                   "تغییر نکرد")
        .arg(found)
        .arg(db::schemaVersion());
}

/// An installation that has never been started, set up for the engine of this run.
class FirstStart : public ProgramTest {
protected:
    FirstStart()
    {
        QFile::remove(ini::filePath());
        if (TestDatabase::onPostgres()) {
            makeFolder(programPath("EmptyDB"));
            choosePostgres();
        }
    }

    /// The server is left as it was found.
    ~FirstStart() override
    {
        db::use(nullptr);
        if (!onServer.isEmpty())
            TestDatabase::drop(onServer);
    }

    void choosePostgres()
    {
        onServer = "Main \"" + QUuid::createUuid().toString(QUuid::Id128) + "\" host=[x]";
        ini::write({{ini::Engine, "PostgreSQL"},
                    {ini::DistanceName, TestDatabase::server().host},
                    {ini::UserName, ""},
                    {ini::DBName, onServer}});
    }

    static void start()
    {
        db::prepareInstallation();
        db::openDatabase();
    }

    static void detach()
    {
        db::use(nullptr);
        db::Administration::of()->detach();
    }

    QString onServer; ///< The database that the test may make on the test server.
};

} // namespace

TEST_F(ProgramTest, ADatabasePasswordTypedIntoTheSettingsIsTakenAndThenStoredEncrypted)
{
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "SQLite has no login.";
    const PostgresServer server;
    const db::ServerLogin login = server.login();
    const auto configure = [&](const QString& password) {
        ini::write({{ini::Engine, "PostgreSQL"},
                    {ini::DistanceName, login.host},
                    {ini::UserName, login.user},
                    {ini::Password, password}});
        return db::Location::configured().login.password;
    };
    for (const QString& written : {login.password, ini::scrambled(login.password)}) {
        EXPECT_EQ(configure(written), login.password);
        EXPECT_TRUE(isEncryptedSecret(ini::stored(ini::Password)));
        EXPECT_FALSE(readFile(ini::filePath()).contains(login.password.toUtf8()));
        EXPECT_EQ(db::Location::configured().login.password, login.password);
    }
    EXPECT_NE(configure("wrong"), "wrong");
    EXPECT_EQ(ini::stored(ini::Password), "wrong");

    ini::write(ini::DistanceName, "127.0.0.1:1");
    EXPECT_EQ(db::Location::configured().login.password, TLib::Decode("wrong")) << "nobody has judged it";
    EXPECT_EQ(ini::stored(ini::Password), "wrong");
}

TEST_F(Administration, AFullBackupRestoresRowsDocumentsAndProgram)
{
    addUsers(9'007'199'254'740'993, 3);
    writeFile(program, "old program");
    const QStringList before = everything();
    const QString archive = backUp(db::BackupKind::Full);
    EXPECT_EQ(archive, programPath("BackUp/FullBackup_Main.zip"));
    EXPECT_GT(admin->sizeInBytes(), 100'000);

    addUsers(5, 1);
    db::connection().run("CREATE TABLE Later (a BIGINT); ");
    db::execute("INSERT INTO Later VALUES (1)");
    writeFile(document, "second");
    writeFile(program, "new program");

    EXPECT_EQ(restore(archive), QStringList());
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(readFile(document), "first");
    EXPECT_EQ(readFile(program), "old program");
    EXPECT_EQ(readFile(program + "_old"), "new program");
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList("FullBackup_Main.zip"));
}

TEST_F(Administration, ADamagedBackupChangesNothing)
{
    addUsers(4, 500);
    admin->backUp(programPath("good.bak"));
    const QByteArray good = readFile(programPath("good.bak"));
    const QByteArray foreign = TestDatabase::onPostgres() ? readFile(db::scriptListFile()) : "PGDMP";
    const auto scribbled = [](QByteArray bytes) {
        return bytes.replace(bytes.size() / 3, bytes.size() / 3, QByteArray(bytes.size() / 3, 'x'));
    };
    addUsers(5, 1);
    const QStringList before = everything();

    for (const QByteArray& bad : {QByteArray(), foreign, readFile(db::scriptListFile())})
        EXPECT_THROW((void)restore(archiveOf("Main.bak", bad)), Failure) << bad.size();

    // The clerk is told in Persian, and the engine's words go to Error.log.
    const std::string someWords = "[a-z]+ [a-z]+ [a-z]+";
    const std::pair<QByteArray, std::string> damages[] = {
        {good.left(good.size() - 300), someWords},
        {scribbled(good), someWords},
        TestDatabase::onPostgres()
            ? std::pair(QByteArray(good).replace(5, 2, "\x20\x67"), "pg_restore: error: unsupported version")
            : std::pair(QByteArray(good).replace(16, 2, "\x00\x03", 2), someWords),
    };
    for (const auto& [damaged, engineWords] : damages) {
        EXPECT_THAT([&] { (void)restore(archiveOf("Main.bak", damaged)); },
                    ThrowsMessage<Failure>(testing::StrEq(db::DamagedBackupText)));
        EXPECT_THAT(installation.errorLog().toStdString(), testing::ContainsRegex(engineWords));
        QFile::remove(programPath("Error.log"));
    }
    const QString archive = archiveOf("Main.bak", good);
    writeFile(archive, scribbled(readFile(archive)));
    EXPECT_THROW(restore(archive), Failure);
    EXPECT_THAT([&] { restore(archiveOf("Renovo", "another program")); },
                ThrowsMessage<Failure>(HasSubstr("چیزی برای")));

    EXPECT_EQ(everything(), before);
}

TEST_F(Administration, ARestoreTakesOnlyThisSystemsDatabaseAtAVersionThatItRuns)
{
    const qint64 own = db::schemaVersion();
    addUsers(4, 2);
    const QStringList before = everything();
    const std::pair<std::function<void(db::Connection&)>, QString> refused[] = {
        {[](db::Connection&) {}, "پایگاه داده این نرم افزار نیست"},
        {anotherProgramsAt({}), "پایگاه داده این نرم افزار نیست"},
        {[](db::Connection& database) { database.run("CREATE TABLE Setting (Name TEXT, Value TEXT)"); },
         "پایگاه داده این نرم افزار نیست"},
        {anotherProgramsAt(own), "پایگاه داده این نرم افزار نیست"},
        {ourSchemaAt(own + 5),
         QString("نسخه آن %1 است و این نرم افزار تنها تا نسخه %2 را می شناسد").arg(own + 5).arg(own)},
        {ourSchemaAt(own - 1), olderWords(own - 1)}, // whose scripts it has run already
    };
    for (const auto& [fill, words] : refused) {
        const QString archive = backupOf(fill);
        EXPECT_THAT([&] { (void)restore(archive); }, ThrowsMessage<Failure>(HasSubstr(words.toStdString())));
        EXPECT_EQ(everything(), before);
    }

    // This installation's update scripts judge it: a list that is not one, or that is empty, restores nothing.
    const QString ownList = programPath("Update/DB.sqlite");
    for (const bool aList : {false, true}) {
        if (aList)
            db::writeScripts(ownList, {});
        else
            writeFile(ownList, "");
        EXPECT_THAT([&] { (void)restore(backUp(db::BackupKind::Database)); },
                    ThrowsMessage<Failure>(HasSubstr("پوشه Update را از بسته نصب همین نسخه برگردانید")));
        EXPECT_EQ(everything(), before);
    }
    QFile::remove(ownList);

    // Release 1.0's database is brought up on the way.
    const QString older = backupOf([](db::Connection& database) {
        applyFirstReleaseScript(database);
        database.execute("INSERT INTO GroupUser (GroupUserId, GroupName) VALUES (7, 'از نسخه قبل')");
    });
    EXPECT_EQ(restore(older), QStringList());
    EXPECT_EQ(db::databaseVersion(db::connection()), own);
    EXPECT_EQ(rows("SELECT GroupName FROM GroupUser WHERE GroupUserId = 7"), QStringList("از نسخه قبل"));
}

TEST_F(Administration, AnOlderBackupIsBroughtUpToThisReleaseAndNoFurther)
{
    const qint64 own = db::schemaVersion();
    qint64 first = 0;
    const QString older = backupOf([&](db::Connection& database) {
        applyFirstReleaseScript(database);
        first = db::databaseVersion(database);
    });
    const QStringList before = everything();
    const db::UpdateScripts shipped = db::readScripts();
    const QString ownList = programPath("Update/DB.sqlite");
    const auto shippedAgain = qScopeGuard([&] { QFile::remove(ownList); });

    // A list that lacks the scripts which lead to this release.
    db::writeScripts(ownList, {shipped.front()});
    EXPECT_THAT([&] { (void)restore(older); }, ThrowsMessage<Failure>(HasSubstr(olderWords(first).toStdString())));
    EXPECT_EQ(everything(), before);

    // Renovo has put the scripts of a newer package, which wait for its program, beside those of this release.
    db::UpdateScripts waiting = shipped;
    waiting.push_back({.id = shipped.back().id + 1,
                       .DBVer = own + 1,
                       .AppVer = "99.0.0.0",
                       .Date = "1499/01/01",
                       .SqlText = "CREATE TABLE Later (LaterId INTEGER)"});
    db::writeScripts(ownList, waiting);
    EXPECT_EQ(restore(older), QStringList());
    EXPECT_EQ(db::databaseVersion(db::connection()), own);
    EXPECT_FALSE(db::hasTable(db::connection(), "Later"));
}

TEST_F(Administration, ARestoreThatCannotReachTheServerSaysSoAndChangesNothing)
{
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "SQLite has no server.";
    const QString archive = backUp(db::BackupKind::Database);
    addUsers(5, 1);
    const QStringList before = everything();
    db::Location away = admin->location();
    away.login.host = "127.0.0.1:1";
    EXPECT_THAT(
        [&] { (void)db::restoreBackup(*db::Administration::of(away), {.archive = archive, .program = program}); },
        ThrowsMessage<Failure>(HasSubstr("ارتباط با پایگاه داده برقرار نیست و پشتیبان برگردانده نشد")));
    EXPECT_THAT(installation.errorLog().toStdString(), HasSubstr("127.0.0.1"));
    EXPECT_EQ(everything(), before);
}

TEST_F(Administration, OnAServerADetachedDatabaseIsAttachedOnlyIfItIsThisSystemsAtAVersionThatItRuns)
{
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "On SQLite the detached database is the file itself.";
    db::Location location = admin->location();
    location.name += "_other", location.file = programPath("other.dump");
    const auto other = db::Administration::of(location);
    const auto dropped = qScopeGuard([&] { TestDatabase::drop(location.name); });
    const auto detachedAs = [&](const std::function<void(db::Connection&)>& fill) {
        other->create();
        fill(*other->connect());
        other->detach();
    };

    const qint64 own = db::schemaVersion();
    const std::pair<std::function<void(db::Connection&)>, QString> refused[] = {
        {[](db::Connection&) {}, "پایگاه داده این نرم افزار نیست"},
        {anotherProgramsAt(own), "پایگاه داده این نرم افزار نیست"},
        {ourSchemaAt(own + 5),
         QString("نسخه آن %1 است و این نرم افزار تنها تا نسخه %2 را می شناسد").arg(own + 5).arg(own)},
    };
    for (const auto& [fill, words] : refused) {
        detachedAs(fill);
        EXPECT_THAT([&] { other->attach(); }, ThrowsMessage<Failure>(HasSubstr(words.toStdString())));
        EXPECT_FALSE(other->exists());
        QFile::remove(location.file);
    }

    // Detached by release 1.0, and brought up as it is attached.
    detachedAs([](db::Connection& database) {
        applyFirstReleaseScript(database);
        database.execute("INSERT INTO GroupUser (GroupUserId, GroupName) VALUES (7, 'از نسخه قبل')");
    });
    other->attach();
    const auto attached = other->connect();
    EXPECT_EQ(db::databaseVersion(*attached), own);
    EXPECT_EQ(attached->query("SELECT GroupName FROM GroupUser WHERE GroupUserId = 7")[0].at(0).text(), "از نسخه قبل");
}

TEST_F(Administration, WhileAnotherComputerWritesARestoreChangesNothingAndSaysWhatToDo)
{
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "A restore on PostgreSQL ends the other sessions.";
    const QString archive = backUp(db::BackupKind::Database);
    addUsers(5, 1);
    const QStringList before = everything();
    const QString writing = programPath("writing"), restored = programPath("restored");
    const auto waitFor = [](const QString& mark) {
        for (int tenths = 0; tenths < 900 && !QFile::exists(mark); ++tenths)
            QThread::msleep(100);
    };
    inProcesses(2, [&](int process) {
        if (process == 0) {
            Transaction transaction;
            db::execute("UPDATE Users SET Name = 'در حال نوشتن'");
            writeFile(writing, "");
            waitFor(restored);
        } else {
            waitFor(writing);
            EXPECT_THAT([&] { (void)restore(archive); },
                        ThrowsMessage<Failure>(HasSubstr("Benevia را روی رایانه های دیگر ببندید")));
            writeFile(restored, "");
        }
    });
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(installation.errorLog().toStdString(), HasSubstr("database is locked"));
}

TEST_F(Administration, ABackupReplacesADatabaseThatIsLostOrRuined)
{
    const QStringList before = everything();
    const QString archive = backUp(db::BackupKind::Database);
    db::use(nullptr);
    admin->detach();
    writeFile(admin->location().file, QByteArray(9000, 'x'));

    EXPECT_EQ(restore(archive), QStringList());
    db::use(admin->connect());
    EXPECT_EQ(everything(), before);
}

TEST_F(ProgramTest, TheProgramFolderAndAnEarlierDatabaseFolderBecomeTheOwnersUnlessSharedOnPurpose)
{
    installation.opensToOthersOnPurpose();
    const QString database = programPath("Data"), documents = programPath("Files");
    ini::write(ini::DBFolder, database);
    writeFile(database + '/' + ini::read(ini::MDFName), "");
    makeFolder(documents);
    const auto openTo = [](const QString& folder, QFile::Permissions others) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | others);
    };
    const auto usual = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString& folder : {programFolder(), database})
        openTo(folder, usual);
    db::settleFolders();
    EXPECT_TRUE(isOwnersAlone(programFolder()));
    EXPECT_TRUE(isOwnersAlone(database));

    // The documents shared with the office, and a folder that the database shares with other files
    writeFile(database + "/notes.txt", "");
    openTo(documents, usual | QFile::WriteGroup);
    for (const QString& folder : {programFolder(), database})
        openTo(folder, usual);
    db::settleFolders();
    EXPECT_FALSE(isOwnersAlone(programFolder()));
    EXPECT_FALSE(isOwnersAlone(database));
}

TEST_F(Administration, ABackupOrARestoreTakesAwayTheWorkFolderOfOneKilledInTheMiddleButNotOneInUse)
{
    writeFile(program, "program");
    const QString archive = backUp(db::BackupKind::Full), folder = backupFolder();
    const WorkFolder inUse(folder);
    EXPECT_TRUE(isOwnersAlone(inUse.path() + ".lock"));
    // A program on another computer has worked on this one for a day.
    const QString elsewhere = folder + "/work-elsewhere";
    makeFolder(elsewhere);
    writeFile(elsewhere + ".lock", "1\nBenevia\nanother-computer\n");
    QFile lock(elsewhere + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    const QStringList kept{QFileInfo(inUse.path()).fileName(), "work-elsewhere"};

    const auto workFolders = [&] { return QDir(folder).entryList({"work-*"}, QDir::Dirs | QDir::Hidden); };
    const std::pair<const char*, std::function<void(const db::Progress&)>> works[] = {
        {"backup",
         [&](const db::Progress& progress) {
             (void)db::makeBackup(*admin, {.name = "Main", .program = program}, progress);
         }},
        {"restore",
         [&](const db::Progress& progress) {
             (void)db::restoreBackup(*admin, {.archive = archive, .program = program}, progress);
         }},
    };
    for (const auto& [name, work] : works) {
        SCOPED_TRACE(name);
        inProcesses(1, [&](int) { work([](int) { raise(SIGKILL); }); });
        EXPECT_EQ(workFolders().size(), 3) << "the killed one's is left";
        work({});
        EXPECT_THAT(workFolders(), testing::UnorderedElementsAreArray(kept));
    }
}

TEST_F(Administration, AFailedBackupKeepsTheEarlierArchive)
{
    writeFile(program, "program");
    const QString archive = backUp(db::BackupKind::Full);
    const QByteArray earlier = readFile(archive);

    QFile::remove(program);
    EXPECT_THROW(backUp(db::BackupKind::Full), Failure);
    db::Location missing = admin->location();
    missing.name += "x", missing.file += "x";
    EXPECT_THROW(db::makeBackup(*db::Administration::of(missing), {.name = "Main"}), db::DatabaseBackupFailure);
    EXPECT_EQ(readFile(archive), earlier);

    writeFile(program, "later");
    EXPECT_EQ(backUp(db::BackupKind::Full, true), programPath("BackUp/FullBackup_Main_1.zip"));
    EXPECT_TRUE(isOwnersAlone(archive));
    EXPECT_TRUE(isOwnersAlone(folderOf(archive)));
    EXPECT_EQ(backUp(db::BackupKind::Full, true), programPath("BackUp/FullBackup_Main_2.zip"));
    EXPECT_EQ(readFile(archive), earlier);
}

TEST_F(Administration, ABackupIsNamedOnlyByAPlainFileName)
{
    const auto backUpAs = [&](const QString& name) {
        return db::makeBackup(*admin, {.kind = db::BackupKind::Files, .name = name, .program = program});
    };
    for (const QString name : {"", ".", "..", "../Main", "a/b", "..\\Main", "C:Main", "a\nb", "a\x1F"})
        EXPECT_THAT([&] { backUpAs(name); }, ThrowsMessage<Failure>(HasSubstr("نام فایل پشتیبان معتبر نیست")))
            << qPrintable(name);
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    for (const QString name : {"خيريه 1404", "..Main", "Main.", "~"})
        EXPECT_EQ(backUpAs(name), backupFolder() + "/FilesBackup_" + name + ".zip");
}

// Nobody but the owner may read what they hold, whatever the umask: with none, what bypasses core/Files shows.
TEST_F(Administration, RestoredDocumentsAndProgramAndStoredPicturesAreTheOwnersAlone)
{
    ASSERT_EQ(umask(0), 0) << "the tests run with no umask";
    writeFile(programPath("Files/اسناد/زیر/b.txt"), "deeper");
    writeFile(program, "program");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString archive = backUp(db::BackupKind::Full);
    TLib::DelDir(programPath("Files"));
    QFile::remove(program);

    EXPECT_EQ(restore(archive), QStringList());
    ASSERT_TRUE(TLib::SavePic("picture", "Users", "Pic", "UserId", 4));
    EXPECT_EQ(readFile(programPath("Files/اسناد/زیر/b.txt")), "deeper");
    EXPECT_TRUE(QFile::exists(programPath("Files/Scan/Users/Pic/4.scan")));
    EXPECT_THAT(openToOthers(installation.folder()), testing::IsEmpty());
    EXPECT_TRUE(QFile::permissions(program) & QFile::ExeOwner);
    EXPECT_FALSE(QFile::permissions(document) & QFile::ExeOwner);
}

TEST_F(Administration, AnExtractedProgramRunsForItsOwnerAloneAndNothingElseRuns)
{
    const struct {
        zip_uint8_t system;
        zip_uint32_t mode;
        bool runs;
    } cases[] = {{ZIP_OPSYS_UNIX, 0100700, true},
                 {ZIP_OPSYS_UNIX, 0100755, true},
                 {ZIP_OPSYS_UNIX, 0100644, false},
                 {ZIP_OPSYS_DOS, 0, false}};
    for (const auto& [system, mode, runs] : cases) {
        const QString archive = archiveOf("program", "code");
        zip_t* zip = zip_open(qPrintable(archive), 0, nullptr);
        zip_file_set_external_attributes(zip, 0, 0, system, mode << 16);
        zip_close(zip);
        db::extractZip(archive, programPath("extracted"));
        const QString program = programPath("extracted/program");
        EXPECT_EQ(QFileInfo(program).isExecutable(), runs) << std::oct << mode;
        EXPECT_TRUE(isOwnersAlone(program)) << std::oct << mode;
    }
}

TEST_F(Administration, DocumentsThatCannotBeRestoredAreReported)
{
    const QString archive = backUp(db::BackupKind::Files);
    TLib::DelDir(folderOf(document));
    writeFile(folderOf(document), "a file in the folder's place");
    EXPECT_THAT(restore(archive).join("").toStdString(), HasSubstr("Incorrect source path or destination path"));
}

TEST_F(Administration, ArchivesCannotReachOutside)
{
    const QString target = programPath("target");
    for (const QString name : {"../evil", "Files/../../evil", "Files\\..\\..\\evil", "/tmp/evil", "C:/evil"})
        EXPECT_THROW(db::extractZip(archiveOf(name, "x"), target), Failure) << qPrintable(name);

    const QString link = archiveOf("Files", "/etc");
    zip_t* zip = zip_open(qPrintable(link), 0, nullptr);
    zip_file_set_external_attributes(zip, 0, 0, ZIP_OPSYS_UNIX, 0120777U << 16);
    zip_close(zip);
    EXPECT_THROW(db::extractZip(link, target), Failure);
    EXPECT_FALSE(QFile::exists(target));

    EXPECT_EQ(db::unpackedSize(archiveOf("zeros", QByteArray(5'000'000, 0))), 5'000'000);
}

TEST_F(FirstStart, MakesTheDatabaseOnceAndNeverAgain)
{
    writeFile(programPath("DefaultFiles/Report/a"), "template");
    start();
    EXPECT_EQ(db::databaseVersion(db::connection()), db::schemaVersion());
    EXPECT_EQ(db::readScripts().back().DBVer, db::schemaVersion());
    EXPECT_EQ(readFile(programPath("Files/Report/a")), "template");
    EXPECT_THROW(db::Administration::of()->create(), Failure);

    addUsers(4, 2);
    const QStringList before = everything();
    detach();
    EXPECT_EQ(filesUnder(programPath("DB")), QStringList(ini::read(ini::MDFName)));
    start();
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(QFile::exists(programPath("Error.log"))) << "attaching is no error";

    detach();
    for (const QString& path : {programPath("DB"), programPath("DB/" + ini::read(ini::MDFName))})
        EXPECT_TRUE(isOwnersAlone(path)) << qPrintable(path);
    TLib::DelDir(programPath("DB"));
    EXPECT_THAT(start, ThrowsMessage<Failure>(HasSubstr("امكان اتچ ديتابيس وجود ندارد")));
    EXPECT_FALSE(db::Administration::of()->exists());
    EXPECT_TRUE(isOwnersAlone(programPath("Error.log")));
}

TEST_F(FirstStart, AClientMakesNothing)
{
    ini::write(ini::ServerName, "another computer");
    EXPECT_THAT(start, ThrowsMessage<Failure>(HasSubstr("امكان اتصال به پايگاه داده بر روي سرور وجود ندارد")));
    EXPECT_FALSE(db::Administration::of()->exists());
}

TEST_F(FirstStart, AnOfficeMovesFromSqliteToPostgres)
{
    ini::write(ini::Engine, "SQLite");
    start();
    addUsers(9'007'199'254'740'993, 120);
    db::execute("DELETE FROM DetailType WHERE DetailTypeId = 3");
    db::connection().run("CREATE TABLE Own ([Order] BIGINT, Weight DOUBLE PRECISION, Pic BYTEA)");
    db::execute(Sql("INSERT INTO Own VALUES ('no number', 0.1, ?)", QByteArray("a\\'b")));
    db::use(nullptr);

    choosePostgres();
    EXPECT_THROW(start(), Failure);
    EXPECT_FALSE(db::Administration::of()->exists());

    const QString file = db::Location::configured().file;
    db::use(std::make_unique<db::Connection>(db::sqlite(file)));
    db::execute("UPDATE Own SET [Order] = 1");
    // The first script makes only the newest schema.
    db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", db::schemaVersion() - 1));
    db::use(nullptr);
    EXPECT_THAT(start, ThrowsMessage<Failure>(HasSubstr(UpdateDatabaseText)));
    db::use(std::make_unique<db::Connection>(db::sqlite(file)));
    db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", db::schemaVersion()));
    const QStringList before = everything();
    start();
    EXPECT_EQ(db::engineOf(db::connection()), db::EngineKind::PostgreSQL);
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(isOwnersAlone(file + ".attached"));
    EXPECT_THROW(db::execute("UPDATE Users SET GroupUserId = 77"), DatabaseError);
}
