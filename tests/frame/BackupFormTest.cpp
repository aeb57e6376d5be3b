#include "core/Files.h"
#include "core/platform/Computer.h"
#include "db/admin/Zip.h"
#include "frame/Office.h"
#include "frame/records/Backups.h"

#include <QDir>

using testing::_;
using testing::ElementsAre;

namespace {

using BackupForm = UiTest;

TEST_F(BackupForm, ReportsWhatWentWrongAndNoSuccess)
{
    writeFile(programPath("notes.txt"), "nothing to restore");
    user.open("BackupDeviceForm");
    for (const QString& folder : {installation.folder() + "/nowhere", programPath("notes.txt"), QString()}) {
        user.type("Folder", folder);
        user.trigger("aConfirm");
        EXPECT_THAT(prompts.take(), ElementsAre("مسیر وارد شده معتبر نیست."));
        EXPECT_EQ(user.redFields(), QStringList{"Folder"});
    }
    if (removableDrives().empty()) { // a single one would be chosen at once
        user.type("Folder", installation.folder());
        user.tick("FlashCheck");
        user.trigger("aConfirm");
        EXPECT_THAT(prompts.take(), ElementsAre("فلشی انتخاب نشده است."));
        EXPECT_EQ(user.redFields(), QStringList{"FlashCombo"});
        EXPECT_EQ(QDir(installation.folder()).entryList({"*.zip"}), QStringList());
    }
    user.press("Esc");

    db::writeZip(programPath("other.zip"), {{"notes.txt", programPath("notes.txt")}});
    user.open("BackUpRestoreForm");
    for (const char* file : {"other.zip", "notes.txt"}) {
        prompts.answer(true);
        user.onChoosePath(programPath(file));
        user.trigger("aRestore");
        EXPECT_THAT(prompts.take(), ElementsAre(_, mentions("!!! اطلاعات بدرستي برگردانده نشده است\n")));
        EXPECT_TRUE(BackupOnClose);
    }
}

TEST_F(BackupForm, AsksForAnotherFolderWhileTheUnpackedArchiveDoesNotFit)
{
    if (freeBytes(installation.folder()) > 1LL << 40)
        GTEST_SKIP() << "This disk has room for the archive.";
    // One entry that says it unpacks to 2^40 bytes.
    writeFile(
        programPath("huge.zip"),
        QByteArray::fromBase64("UEsDBC0AAAAIAAAAIQAAAAAAAgAAAAAAAAAFAAAAYS5iYWsDAFBLAQItAC0AAAAIAAAAIQAAAAAAAgAAAP//"
                               "//8FAAwAAAAAAAAAAAAAAAAAAABhLmJhawEACAAAAAAAAAEAAFBLBQYAAAAAAQABAD8AAAAlAAAAAAA="));
    user.open("BackUpRestoreForm");
    prompts.answer(true);
    for (const QString& path : {programPath("huge.zip"), installation.folder(), QString()})
        user.onChoosePath(path);
    user.trigger("aRestore");
    EXPECT_THAT(prompts.take(), ElementsAre(_, mentions("فضای کافی"), mentions("فضای کافی")));
    EXPECT_TRUE(BackupOnClose);
}

TEST_F(BackupForm, NeverOverwritesTheCopyOnAFlashDrive)
{
    const QString flash = programPath("flash");
    makeFolder(flash);
    backups::make(db::BackupKind::Database, installation.folder(), flash);
    EXPECT_THAT(filesUnder(flash), ElementsAre("DatabaseBackup_" + DBName + "_1405_10_05.zip"));
    EXPECT_THROW(backups::make(db::BackupKind::Database, installation.folder(), flash), Failure);
}

} // namespace
