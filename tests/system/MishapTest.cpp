// What befalls an office: the server goes down, the disk fills up.

#include "core/Files.h"
#include "core/SettingIni.h"
#include "db/Connection.h"
#include "db/admin/Backup.h"
#include "db/admin/Startup.h"
#include "demo/Demo.h"
#include "frame/Office.h"
#include "frame/records/Users.h"
#include "support/PostgresServer.h"
#include "support/ui/Explorer.h"

#include <csignal>
#include <sys/resource.h>

using testing::ElementsAre;

namespace {

/// An office that has been installed on a server which the test may stop.
class OwnServer : public UiTest {
protected:
    void SetUp() override
    {
        if (!TestDatabase::onPostgres())
            GTEST_SKIP() << "SQLite has no server.";
        const db::ServerLogin login = server.emplace().login();
        ini::write({{ini::DistanceName, login.host},
                    {ini::UserName, login.user},
                    {ini::Password, ini::scrambled(login.password)}});
        makeFolder(programPath("EmptyDB"));
        db::prepareInstallation();
        db::openDatabase();
        demo::fill();
    }

    std::optional<PostgresServer> server;
};

TEST_F(OwnServer, AnEntryOutlivesTheServer)
{
    ASSERT_TRUE(users::logIn("admin", "admin")); // whom each command reads again, but not while the server is away
    const qint64 receipts = db::count("Cash");
    Form& entry = user.open("CashEditForm");
    user.type("DonorIdEdit", "101");
    user.type("PriceEdit", "1250000");
    user.choose("HesabCombo", 1);
    user.type("BabatCombo", "نذر");

    server->stop();
    user.press("Ctrl+S");
    EXPECT_THAT(prompts.take(), testing::Contains(mentions("ارتباط با پایگاه داده برقرار نیست")));
    user.trigger("aReconnect");
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("ارتباط با پایگاه داده برقرار نیست")));

    server->start();
    user.press("Ctrl+F5");
    EXPECT_THAT(prompts.take(), ElementsAre("اتصال به پایگاه داده دوباره برقرار شد."));
    EXPECT_FALSE(user.canTrigger("aReconnect"));
    user.press("Ctrl+S");
    EXPECT_TRUE(entry.isAccepted());
    EXPECT_EQ(db::count("Cash"), receipts + 1);
    EXPECT_EQ(rows("SELECT PersonId, Amount, Babat FROM Cash ORDER BY CashId DESC LIMIT 1"),
              QStringList{"101|1250000|نذر"});
}

TEST_F(OwnServer, ThePasswordServesBackupAndRestoreAndAWrongOneNothing)
{
    const qint64 receipts = db::count("Cash");
    const auto administration = db::Administration::of();
    const QString archive = db::makeBackup(*administration, {.kind = db::BackupKind::Database, .name = "Main"});
    db::remove("Cash", "CashId = 201");
    EXPECT_EQ(db::restoreBackup(*administration, {.archive = archive}), QStringList());
    EXPECT_EQ(db::count("Cash"), receipts);

    ini::write(ini::Password, ini::scrambled("wrong"));
    EXPECT_THROW(db::openDatabase(), Failure);
    EXPECT_THAT(installation.errorLog(), mentions("password authentication failed"));
}

using LostConnection = UiTest;

TEST_F(LostConnection, NoScreenLosesWhatWasTyped)
{
    demo::fill();
    expectDatabaseErrors();
    const Agreeing agreeing;
    Explorer explorer(user);
    explorer.confirmDialogs();
    const auto textsOf = [](const Form& form) {
        QStringList texts;
        for (const Field* field : form.fields())
            texts << field->name() + '=' + field->text();
        return texts;
    };

    for (const ScreenEntry* screen : Catalogue::all()) {
        SCOPED_TRACE(screen->name.toStdString());
        db::connection().reconnect();
        Form& form = user.open(screen->name, screen->sample);
        if (Action* const add = form.findAction("aNew"); add && form.findAction("aSave"))
            add->trigger();
        explorer.fillFields(form);
        const QStringList typed = textsOf(form);

        bool needed = false;
        db::connection().close();
        db::connection().onError = [&](const DatabaseError&) { needed = true; };
        for (Action* action : form.allActions()) {
            if (action->name().contains("save", Qt::CaseInsensitive) && form.isOpen())
                action->trigger();
        }
        db::connection().onError = nullptr;
        if (needed) {
            EXPECT_TRUE(form.isOpen() && user.canTrigger("aReconnect"));
            EXPECT_EQ(textsOf(form), typed);
        }
        form.dismiss();
    }
}

/// While it lives, no file grows beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual;
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

using Backups = UiTest;

TEST_F(Backups, AFullDiskLeavesTheEarlierOneIntact)
{
    QList<quint32> noise(1 << 20); // a document of 4 MB that cannot be packed
    QRandomGenerator().fillRange(noise.data(), noise.size());
    writeFile(filesFolder() + "/scan", QByteArray(reinterpret_cast<const char*>(noise.data()), noise.size() * 4));
    const QString folder = programPath("Kept");
    makeFolder(folder);
    const auto backUp = [&](db::BackupKind kind) {
        Form& form = user.open("BackupDeviceForm");
        user.choose("BackupKind", kind);
        user.type("Folder", folder);
        prompts.answer(true);
        user.trigger("aConfirm");
        form.dismiss();
        return prompts.take().last();
    };
    const auto kept = [&] {
        QMap<QString, size_t> files;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            files[name] = qHash(readFile(folder + '/' + name));
        return files;
    };

    const struct {
        db::BackupKind kind;
        rlim_t room;
        QString told;
    } cases[] = {{db::BackupKind::Database, 50'000, "پشتيبان گيري به درستي انجام نشده است"},
                 {db::BackupKind::Full, 3'000'000, "فایل فشرده نوشته نشد"}};
    for (const auto& [kind, room, told] : cases) {
        ASSERT_EQ(backUp(kind), "فرآیند پشتیبان گیری تکمیل شد.");
        const auto earlier = kept();
        db::insertNumbered("Branch", "BranchId", {{"BranchName", told}});
        {
            const FullDisk full(room);
            EXPECT_THAT(backUp(kind), mentions(told));
        }
        EXPECT_EQ(kept(), earlier);
    }
}

} // namespace
