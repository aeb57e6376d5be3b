#include "core/Files.h"
#include "core/Paths.h"
#include "frame/Office.h"
#include "support/ui/GridDriver.h"

#include <QCloseEvent>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// What an office does with a new installation, in the real window.
class FirstDay : public OfficeTest {
protected:
    void fillInUser(const QString& userName)
    {
        user.type("Name", "علی");
        user.type("Family", "احمدی");
        user.type("UserName", userName);
        user.type("Password", "secret");
        prompts.answer(false);
        user.press("Ctrl+S");
    }

    void startAsAdministrator()
    {
        user.onDialog("UserEditForm", [&] { fillInUser("boss"); });
        start();
        logIn("boss", "secret");
    }

    void addCode(const QString& menuAction, const QString& form, const QString& name)
    {
        user.onDialog(form, [=, this] {
            user.press("Ctrl+N");
            user.type(name);
            user.press("Ctrl+S; Esc");
        });
        command(menuAction);
    }

    void addClerk()
    {
        command("Users");
        user.trigger("aUserGroupList");
        user.onDialog("GroupUserEditForm", [&] {
            user.press("Insert; Enter");
            user.type("صندوق");
            user.press("Ctrl+S");
        });
        user.press("Ctrl+N; Esc");

        user.trigger("aUserList");
        user.choose("GroupCombo", 2);
        user.onDialog("UserEditForm", [&] {
            user.press("Insert");
            fillInUser("clerk");
        });
        user.press("Ctrl+N");
        EXPECT_THAT(GridDriver(user).column("UserName"), ElementsAre("clerk"));
        user.press("Esc");
    }

    /// Presses Enter on the node at the end of these captions.
    void toggle(const QStringList& path)
    {
        auto& tree = user.widget<QTreeWidget>("PermissionTree");
        QTreeWidgetItem* item = tree.topLevelItem(0);
        for (const QString& caption : path) {
            int index = 0;
            while (index < item->childCount() && item->child(index)->text(0) != caption)
                ++index;
            ASSERT_TRUE(item = item->child(index)) << caption.toStdString();
        }
        tree.setCurrentItem(item);
        user.focus("PermissionTree");
        user.press("Enter");
    }
};

TEST_F(FirstDay, WhatIsDeniedIsClosedByMenuKeyAndButton)
{
    startAsAdministrator();
    EXPECT_THAT(rows("SELECT UserId, GroupUserId FROM Users"), ElementsAre("1|1"));
    addClerk();

    user.trigger("aUserPermission");
    GridDriver(user).select(2);
    toggle({"منوی اصلی"});
    toggle({"منوی اصلی"});
    toggle({"منوی اصلی", "امکانات", "تنظیمات"});
    toggle({"امکانات", "پشتيبان گيری"});
    toggle({"امکانات", "شعبه ها"});
    toggle({"امکانات", "نحوه پرداخت", "جدید"});
    command("RzToolButton23");
    logIn("clerk", "secret");
    prompts.take();

    EXPECT_FALSE(command("aSetting"));
    EXPECT_FALSE(window->findAction("aSetting")->menuEntry()->isEnabled());
    command("BackUp");
    command("aBranchList");
    EXPECT_EQ(prompts.take(), QStringList(2, "دسترسي به اين فرم بسته شده است"));
    EXPECT_NE(user.formName(), "BackUpRestoreForm");

    user.onDialog("PardakhtTypeForm", [&] {
        EXPECT_FALSE(user.widget<QAbstractButton>("ANew").isEnabled());
        user.press("Ctrl+N; Insert");
        EXPECT_FALSE(user.canTrigger("ASave"));
        EXPECT_TRUE(user.canTrigger("AEdit"));
        user.press("Esc");
    });
    EXPECT_TRUE(command("APardakhtType"));
}

TEST_F(FirstDay, ARestoreBringsTheEarlierStateBack)
{
    startAsAdministrator();
    addCode("aBranchList", "BranchListForm", "شرق");
    writeFile(programPath("Files/letter.txt"), "before");

    command("BackUp");
    user.onDialog("BackupDeviceForm", [&] { user.trigger("aConfirm"); });
    prompts.answer(true);
    user.trigger("aBackUp");
    EXPECT_THAT(prompts.take(), Contains("فرآیند پشتیبان گیری تکمیل شد."));

    addCode("APardakhtType", "PardakhtTypeForm", "حواله");
    EXPECT_EQ(db::count("PardakhtType"), 2);
    writeFile(programPath("Files/letter.txt"), "after");

    prompts.answer(true);
    user.onChoosePath(backupFolder() + "/FullBackup_" + DBName + "_1405_10_05.zip");
    // The window's close button, pressed while the restore is at work, neither asks for a backup nor closes it.
    QCoreApplication::postEvent(window.get(), new QCloseEvent);
    user.trigger("aRestore");
    EXPECT_THAT(prompts.take(), Contains("عملیات برگرداندن پشتیبان با موفقیت به پایان رسید."));
    EXPECT_FALSE(window->isOpen());

    start();
    logIn("boss", "secret");
    EXPECT_EQ(user.formName(), "MainMenuForm");
    EXPECT_EQ(db::count("PardakhtType"), 1);
    EXPECT_EQ(db::find("Branch", "BranchId", 2).text("BranchName"), "شرق");
    EXPECT_EQ(readFile(programPath("Files/letter.txt")), "before");
}

} // namespace
