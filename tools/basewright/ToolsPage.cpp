#include "basewright/ToolsPage.h"

#include "basewright/Maintenance.h"
#include "basewright/Waiting.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/admin/Backup.h"
#include "db/admin/Zip.h"
#include "shared/ToolWindow.h"
#include "ui/Desktop.h"

#include <QRandomGenerator>

namespace basewright {
namespace {

/// Runs `work` behind the please-wait window, and says how it went.
void perform(const QString& success, const QString& failure, const std::function<void(const db::Progress&)>& work)
{
    if (tool::attempt(failure, [&] { waitFor(work); }))
        inform(success);
}

void backUp(db::BackupKind kind, const QString& success)
{
    if (!db::confirmLongWork())
        return;
    perform(success, "", [&](const db::Progress& progress) {
        db::makeBackup(*db::Administration::of(), {kind, db::backupName("", DBName, currentSolarDate())}, progress);
    });
}

void BackUpBtnClick()
{
    backUp(db::BackupKind::Database, "پشتیبان گیری از پایگاه داده با موفقیت انجام شد");
}

void BackUpFilesButtonClick()
{
    backUp(db::BackupKind::Files, "پشتیبان گیری از پوشه فایل ها با موفقیت انجام شد");
}

void FullBackUpButtonClick()
{
    backUp(db::BackupKind::Full, "پشتیبان گیری کامل با موفقیت انجام شد");
}

void RestorBtnClick(Form& form)
{
    const QString archive =
        db::confirmLongWork() ? ui::chooseFileToOpen("Restore Backup", "Zip (*.zip)", backupFolder()) : "";
    if (archive.isEmpty())
        return;

    tool::attempt("!!! اطلاعات بدرستي برگردانده نشده است", [&] {
        const db::RestoreRequest request{
            .archive = archive,
            .workFolder = folderWithRoom(db::unpackedSize(archive), folderOf(archive)),
            .oldProgramSuffix = QString::number(QRandomGenerator::global()->bounded(100)),
        };
        if (request.workFolder.isEmpty())
            return;
        QStringList problems;
        waitFor(
            [&](const auto& progress) { problems = db::restoreBackup(*db::Administration::of(), request, progress); });
        if (problems.isEmpty())
            inform("عملیات برگرداندن پشتیبان با موفقیت به پایان رسید.");
        else
            showError(problems.join('\n'));
        form.close();
    });
}

void ClearLogBtnClick()
{
    tool::attempt("اطلاعات عملکرد کاربران حذف نشد", [] {
        const qint64 removed = db::execute("DELETE FROM Log");
        inform("اطلاعات مربوط به عملکرد کاربران با موفقیت حذف گردید\nتعداد " + QString::number(removed) +
               " رکورد حذف شدند");
    });
}

void FixProblemBtnClick(Letters letters)
{
    perform("کاراکتر ک و ی در کل دیتابیس یکسان سازی شد", "عملیات انجام نشد",
            [&](const db::Progress& progress) { unifyLetters(letters, progress); });
}

ui::Item card(const QString& title, const QString& hint, ui::Items buttons)
{
    buttons.push_back(ui::Stretch());
    return ui::Group(title, ui::Column{ui::Text(hint, ui::TextRole::Hint), ui::Row(buttons)});
}

} // namespace

QString folderWithRoom(qint64 bytes, QString proposed)
{
    while (!proposed.isEmpty()) {
        const std::optional<qint64> free = freeBytes(proposed);
        if (!free)
            break;
        if (*free > bytes)
            return proposed;
        showError("فضای کافی برای برگرداندن پشتیبان وجود ندارد، محلی را برای ادامه عملیات مشخص کنید.");
        proposed = ui::chooseFolder("محل باز کردن پشتیبان", proposed);
    }
    return {};
}

ui::Item toolsPage(Form& form, Action& attach, Action& detach)
{
    const auto button = [&](const QString& name, const QString& caption, const QString& icon, ui::Handler click) {
        // The captions are English, also where they name Persian letters.
        const QString leftToRight = QChar(0x202a) + caption + QChar(0x202c);
        return ui::Item(form.action({name, leftToRight, "", icon, Tone::Plain}, std::move(click)));
    };
    return ui::Column{
        card("پشتیبان", "پشتیبان ها در پوشه BackUp ساخته می شوند. پس از برگرداندن پشتیبان، برنامه بسته می شود.",
             {button("BackUpBtn", "Get Backup DB", "document-save", BackUpBtnClick),
              button("BackUpFilesButton", "Get Backup Files", "document-save", BackUpFilesButtonClick),
              button("FullBackUpButton", "Get Full Backup", "document-save-all", FullBackUpButtonClick),
              button("RestorBtn", "Restore Backup", "document-revert", [&form] { RestorBtnClick(form); })}),
        card("جابجایی پایگاه داده", "پس از جدا کردن، پایگاه داده یک فایل قابل حمل است و برنامه بسته می شود.",
             {attach, detach}),
        card("نگهداری", "حذف سابقه عملکرد کاربران، و یکسان سازی ی و ک در همه جدول ها.",
             {button("ClearLogBtn", "Clear Log", "edit-clear-history", ClearLogBtnClick),
              button("FixProblemBtn", "Fix problem  (ی , ک) Persian to Arabic", "edit-find-replace",
                     [] { FixProblemBtnClick(Letters::Arabic); }),
              button("FixProblemPersianBtn", "Fix problem  (ی , ک) Arabic to Persian", "edit-find-replace",
                     [] { FixProblemBtnClick(Letters::Persian); })}),
        ui::Stretch(),
    };
}

} // namespace basewright
