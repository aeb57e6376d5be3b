#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "db/admin/Zip.h"
#include "frame/records/Backups.h"
#include "frame/screens/Emblem.h"
#include "frame/screens/admin/LongWork.h"
#include "frame/screens/main/Programs.h"
#include "ui/Desktop.h"
#include "ui/Screens.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

/// Asks what to back up, and where to.
class TBackupDeviceForm : public Form {
public:
    TBackupDeviceForm() : Form("گرفتن پشتيبان")
    {
        folder.addButton(action({.name = "aBrowse", .caption = "...", .secured = false}, [this] {
            if (const QString chosen = ui::chooseFolder(caption(), folder.text()); !chosen.isEmpty())
                folder.setValue(chosen);
        }));
        folder.addRule([this] { return QFileInfo(destination()).isDir(); });
        folder.lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        setMapsLetters(false);
        setFirstFocus(folder);
        kind.setValue(db::BackupKind::Full);
        drive.setEnabled(false);
        toFlash.onChange([this] { listDrives(); });

        setDialogSize(620);
        setContent(ui::Column{
            ui::Group(" نوع پشتیبان گیری را مشخص کنید ", ui::Column{kind, ui::Fields(2, {databaseSize, filesSize})}),
            ui::Group("", ui::Column{folder, ui::Row{toFlash, drive}}),
            ui::Buttons{action({"aConfirm", "تایید"}, [this] { backUp(); }), returnAction("aCancel", "انصراف")},
        });
    }

private:
    void opened() override
    {
        makeFolder(backupFolder());
        folder.setValue(backupFolder() + '/');
        const double databaseMegabytes = db::Administration::of()->sizeInBytes() / (1024.0 * 1024.0);
        databaseSize.setValue(QString::number(databaseMegabytes, 'f', 2) + " MB");
        filesSize.setValue(TLib::GetDirSize(filesFolder(), true));
    }

    void listDrives()
    {
        std::vector<Choice> drives;
        if (toFlash.isChecked()) {
            for (const auto& [label, root] : removableDrives())
                drives.push_back({root, label.isEmpty() ? root : label});
        }
        drive.setChoices(drives);
        drive.setEnabled(toFlash.isChecked());
        if (drives.size() == 1)
            drive.selectFirst();
    }

    QString destination() const { return programPath(folder.text()); }

    void backUp()
    {
        if (!FieldSet{&folder}.check())
            return showError("مسیر وارد شده معتبر نیست.");
        if (!FieldSet{&drive}.check()) // a drive that is not to be written passes, disabled
            return warn("فلشی انتخاب نشده است.");
        if (!db::confirmLongWork())
            return;

        try {
            withProgress([&](const db::Progress& progress) {
                backups::make(db::BackupKind(kind.id()), destination(), drive.value().text(), progress);
            });
        } catch (const db::DatabaseBackupFailure& failure) {
            throw Failure("!!! پشتيبان گيري به درستي انجام نشده است\n" + failure.text());
        }
        inform("فرآیند پشتیبان گیری تکمیل شد.");
        accept();
    }

    RadioField kind{this, "BackupKind", "",
                    Choices{{db::BackupKind::Database, "پایگاه داده"},
                            {db::BackupKind::Files, "فایلها"},
                            {db::BackupKind::Full, "کامل"}}};
    ValueLabel databaseSize{this, "DatabaseSize", "حجم پایگاه داده : "};
    ValueLabel filesSize{this, "FilesSize", "حجم فایلها : "};
    TextField folder{this, "Folder", "مسیر ذخیره در هارد دیسک :", {.required = true}};
    CheckField toFlash{this, "FlashCheck", "در فلش هم ذخیره شود :"};
    ComboField drive{this, "FlashCombo", "", {}, {.required = true}};
};

/// A folder with room for the unpacked archive: its own, or else one that the user names. Empty when cancelled.
QString folderWithRoom(const QString& archive)
{
    const qint64 needed = db::unpackedSize(archive);
    for (QString folder = folderOf(archive); !folder.isEmpty(); folder = ui::chooseFolder("برگرداندن پشتيبان")) {
        const auto free = freeBytes(folder);
        if (!free)
            throw Failure("فضای خالی این مسیر خوانده نشد: " + folder);
        if (*free > needed && QFileInfo(folder).isWritable())
            return folder;
        showError("فضای کافی برای برگرداندن پشتیبان وجود ندارد، محلی را برای ادامه عملیات مشخص کنید.");
    }
    return {};
}

void restore()
{
    if (!db::confirmLongWork())
        return;
    const QString archive = ui::chooseFileToOpen("برگرداندن پشتيبان", "Zip files (*.zip)", backupFolder());
    if (archive.isEmpty())
        return;

    QStringList problems;
    try {
        const QString workFolder = folderWithRoom(archive);
        if (workFolder.isEmpty())
            return;
        problems = withProgress([&](const db::Progress& progress) {
            return db::restoreBackup(*db::Administration::of(), {archive, workFolder}, progress);
        });
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
        problems << error.what();
    }
    if (!problems.isEmpty())
        return showError("!!! اطلاعات بدرستي برگردانده نشده است\n" + problems.join('\n'));
    inform("عملیات برگرداندن پشتیبان با موفقیت به پایان رسید.");
    endProgram();
}

class TBackUpRestoreForm : public Form {
public:
    TBackUpRestoreForm() : Form("پشتيبان گيری")
    {
        auto& make =
            action({.name = "aBackUp", .caption = "گرفتن پشتيبان", .icon = "archive-insert", .tone = Tone::Main},
                   [] { TLib::ShowDialog<TBackupDeviceForm>(); });
        auto& bringBack =
            action({.name = "aRestore", .caption = "برگرداندن پشتيبان", .icon = "archive-extract"}, restore);
        setContent(offerCard(emblem(caption(), "backup"),
                             {
                                 {make, "پایگاه داده، فایلها یا هر دو در یک فایل فشرده ذخیره می شود."},
                                 {bringBack, "اطلاعات پشتیبان جای اطلاعات فعلی را می گیرد و برنامه بسته می شود."},
                             },
                             returnAction()),
                   false);
    }
};

const Screen<TBackUpRestoreForm> page("BackUpRestoreForm", Line::Frame, Opens::AsPage);
const Screen<TBackupDeviceForm> dialog("BackupDeviceForm", Line::Frame, Opens::AsDialog);

} // namespace
