#include "frame/records/Backups.h"

#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"

#include <QDir>

namespace backups {
namespace {

QString archive(db::BackupKind kind, const QString& date, const QString& folder, const db::Progress& progress)
{
    return db::makeBackup(*db::Administration::of(),
                          {.kind = kind, .name = db::backupName(OrganizationShortName, DBName, date), .folder = folder},
                          progress);
}

} // namespace

bool isOfferedOnClose()
{
    try {
        return BackupOnClose && settings::text("ShowGetBackupDialog", "0") == "0";
    } catch (const DatabaseError& error) {
        TLib::ErrorRecorder(error); // a lost connection must not keep the program from closing
        return true;
    }
}

void makeOnClose(const db::Progress& progress)
{
    archive(db::BackupKind::Database, TodayShortDate, DBPath.isEmpty() ? backupFolder() : programPath(DBPath),
            progress);
}

void make(db::BackupKind kind, const QString& folder, const QString& flashDrive, const db::Progress& progress)
{
    const QString made = archive(kind, TodaySolarDate, folder, progress);
    if (flashDrive.isEmpty())
        return;
    const QString copy = QDir(flashDrive).filePath(QFileInfo(made).fileName());
    if (QFile::exists(copy))
        throw Failure("پشتیبان در هارد دیسک ذخیره شد، ولی فایلی با همین نام در فلش وجود دارد:\n" + copy);
    copyFile(made, copy);
}

} // namespace backups
