#include "core/Files.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "db/Connection.h"
#include "db/ProgramSettings.h"
#include "db/admin/UpdateScripts.h"
#include "demo/Demo.h"
#include "frame/Office.h"
#include "frame/screens/main/Splash.h"

using testing::ElementsAre;

namespace {

class MainWindow : public OfficeTest {
protected:
    MainWindow() { demo::fill(); }

    void closeAnswering(const QString& action)
    {
        user.onDialog("AMessageDlgForm", [=, this] { action.isEmpty() ? user.press("Esc") : user.trigger(action); });
        command("ExitAction");
    }
};

TEST_F(MainWindow, OpensBusinessCommandsOnlyBetweenLoginAndLogout)
{
    start();
    for (const Action* action : window->allActions())
        EXPECT_FALSE(action->isSecured() && action->isEnabled()) << action->name().toStdString();
    EXPECT_EQ(label("BranchStatus"), "شعبه : شماره 1 - " + db::find("Branch", "BranchId", 1).text("BranchName"));

    for (const auto& [name, password] : {std::pair{"admin", "wrong"}, {"admin' OR '1'='1", "admin"}, {"", ""}}) {
        logIn(name, password);
        EXPECT_EQ(label("lblMassage"), "نام كاربري يا كلمه عبور درست وارد نشده است !!!");
        EXPECT_EQ(user.focused(), "txtUserName");
        EXPECT_EQ(CurrentUserId, 0);
    }

    logIn("admin", "admin");
    EXPECT_EQ(user.formName(), "MainMenuForm");
    EXPECT_EQ(label("RzStatusPane2"), "کاربر فعال : " + UserFullName);
    EXPECT_TRUE(db::find("Users", "UserId", 1).text("Password").startsWith("$argon2id$"));
    EXPECT_TRUE(command("Users"));

    command("RzToolButton23");
    EXPECT_EQ(user.formName(), "LoginForm");
    EXPECT_FALSE(command("Users"));
    EXPECT_FALSE(command("RzToolButton24"));
    user.onDialog("AboutForm", [&] {
        EXPECT_FALSE(user.canTrigger("aHome"));
        user.press("Esc");
    });
    EXPECT_TRUE(command("About"));
}

TEST_F(MainWindow, OffersABackupOnClosing)
{
    start();
    closeAnswering({});
    EXPECT_TRUE(window->isOpen());

    DBPath = "Safe";
    OrganizationShortName = "org";
    closeAnswering("aYes");
    EXPECT_FALSE(window->isOpen());
    EXPECT_THAT(prompts.take(), ElementsAre("پشتيبان گيري با موفقيت انجام شد !!!"));
    EXPECT_THAT(filesUnder(programPath("Safe")), ElementsAre("DatabaseBackup_org_" + DBName + "_05_10_05.zip"));

    start();
    DBPath = "Setting.ini/folder";
    closeAnswering("aYes");
    EXPECT_FALSE(window->isOpen());
    EXPECT_THAT(prompts.take(), ElementsAre("پشتيبان گيري انجام نشد !!!"));

    settings::set("ShowGetBackupDialog", true);
    start();
    command("ExitAction");
    EXPECT_FALSE(window->isOpen());
}

TEST_F(MainWindow, SendsQueuedMessagesWhileTickedAndStopsAtAnError)
{
    bool healthy = true;
    start({[&] { return healthy; }});
    auto* timer = window->findChild<QTimer*>("Timer1");
    Field& box = *window->fields().find("RzCheckBox1");
    const auto tick = [&] { QMetaObject::invokeMethod(timer, "timeout"); };
    EXPECT_FALSE(timer->isActive());

    box.changeTo(true);
    tick();
    EXPECT_TRUE(timer->isActive());
    healthy = false;
    tick();
    EXPECT_FALSE(timer->isActive());
    box.changeTo(false);
    box.changeTo(true);
    EXPECT_TRUE(timer->isActive());
}

TEST_F(MainWindow, NamesTheSettingThatACommandLacks)
{
    start();
    command("AHelp");
    command("aRemote");
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("HelpAddress"), mentions("RemoteProgram")));
}

TEST_F(MainWindow, EndsForAnUpdateOnlyWhenRenovoHasStarted)
{
    const QScopedValueRollback known(UpdateVersion, QString("9.0.0.0"));
    writeFile(programPath("Renovo"), "#!/bin/sh\n");
    start();
    user.onDialog("CheckUpdateForm", [&] {
        user.trigger("UpdateButton");
        EXPECT_THAT(prompts.take(), ElementsAre(mentions("Renovo")));
        EXPECT_TRUE(window->isOpen() && BackupOnClose);

        QFile::setPermissions(programPath("Renovo"), QFile::ReadOwner | QFile::ExeOwner);
        user.trigger("UpdateButton");
    });
    command("UpdateLabel");
    EXPECT_FALSE(window->isOpen());
}

using Splash = UiTest;

TEST_F(Splash, ConnectsOrSaysWhyNot)
{
    const auto run = [&] {
        const Form& splash = user.open(std::make_unique<TSplashForm>(std::chrono::milliseconds(0)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isOpen(); }, 60000));
        return splash.isAccepted();
    };
    db::use(nullptr);
    EXPECT_TRUE(run());
    EXPECT_TRUE(db::isConnected());

    ini::write({{ini::ServerName, "another-computer"}, {ini::DBName, "missing"}, {ini::MDFName, "missing"}});
    EXPECT_FALSE(run());
    EXPECT_THAT(prompts.take(), ElementsAre("امكان اتصال به پايگاه داده بر روي سرور وجود ندارد"));

    ini::write(ini::BranchId, "one");
    EXPECT_FALSE(run());
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("BranchId")));
}

TEST_F(Splash, OpensNoDatabaseOfAnotherSchema)
{
    const qint64 own = db::databaseVersion(db::connection());
    const std::pair<qint64, QString> versions[]{{own - 1, "Renovo، یا با «DB Update» در برنامه Basewright"},
                                                {own + 1, "نرم افزار جدیدتر را با برنامه Renovo نصب کنید"}};
    for (const auto& [found, cure] : versions) {
        db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", QString::number(found)));
        db::use(nullptr);
        const Form& splash = user.open(std::make_unique<TSplashForm>(std::chrono::milliseconds(0)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.isOpen(); }, 60000));
        EXPECT_FALSE(splash.isAccepted());
        EXPECT_FALSE(db::isConnected());

        const QString told = QString("نسخه آن %1 است و این نرم افزار").arg(found);
        EXPECT_THAT(prompts.take(), ElementsAre(testing::AllOf(mentions(told), mentions(cure))));
        EXPECT_THAT(installation.errorLog().toStdString(), testing::HasSubstr(told.toStdString()));
        db::use(std::make_unique<db::Connection>(database.address()));
    }
}

} // namespace
