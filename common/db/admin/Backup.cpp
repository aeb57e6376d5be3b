#include "db/admin/Backup.h"

#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "db/admin/Restored.h"
#include "db/admin/Zip.h"

#include <QDir>
#include <QScopeGuard>

namespace db {
namespace {

constexpr auto badPath = "Incorrect source path or destination path";
constexpr auto unreachableText =
    "ارتباط با پایگاه داده برقرار نیست و پشتیبان برگردانده نشد. سرور و شبکه را بررسی کنید.";
constexpr auto notTakenText = "پایگاه داده پشتیبان را نپذیرفت و چیزی تغییر نکرد. شرح خطا در فایل Error.log آمده است.";

QString prefixOf(BackupKind kind)
{
    return kind == BackupKind::Database ? "DatabaseBackup_"
           : kind == BackupKind::Files  ? "FilesBackup_"
                                        : "FullBackup_";
}

/// Runs `step`, and turns whatever it throws into a `Thrown` that begins with `heading`.
template <class Thrown = Failure>
void failAs(const QString& heading, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        throw Thrown((heading + '\n' + error.what()).trimmed());
    }
}

void replaceProgram(const QString& replacement, const RestoreRequest& request)
{
    QFile::setPermissions(replacement, QFile::permissions(replacement) | QFile::ExeOwner);
    if (QFile::exists(request.program))
        copyFile(request.program, request.program + request.oldProgramSuffix);
    copyFile(replacement, request.program);
}

} // namespace

QString backupName(const QString& organization, const QString& database, const QString& solarDate)
{
    QStringList parts = QStringList{organization, database} + solarDate.split('/');
    parts.removeAll("");
    return parts.join('_');
}

QString makeBackup(const Administration& database, const BackupRequest& request, const Progress& progress)
{
    if (!isPlainFileName(request.name))
        throw Failure("نام فایل پشتیبان معتبر نیست: " + request.name);

    // The documents are listed first: the work folder may come to lie among them.
    QList<ZipEntry> entries;
    if (request.kind != BackupKind::Database)
        failAs(badPath, [&] { entries << ZipEntry{"Files/"} << zipEntriesOf(request.documents, "Files/"); });
    if (request.kind == BackupKind::Full)
        entries << ZipEntry{QFileInfo(request.program).fileName(), request.program};

    makeFolder(request.folder);
    const WorkFolder work(request.folder);
    if (request.kind != BackupKind::Files) {
        failAs<DatabaseBackupFailure>("", [&] { database.backUp(work.path("database"), progress); });
        entries << ZipEntry{request.name + ".bak", work.path("database")};
    }
    writeZip(work.path("archive"), entries, progress);

    // An earlier archive keeps its name: it may be the only one of the state before an update that failed.
    const QString named = QDir(request.folder).filePath(prefixOf(request.kind) + request.name + ".zip");
    const QString archive = request.keepEarlier ? unusedName(named) : named;
    replaceFile(work.path("archive"), archive);
    return archive;
}

QStringList restoreBackup(Administration& database, const RestoreRequest& request, const Progress& progress)
{
    const WorkFolder work(request.workFolder.isEmpty() ? folderOf(request.archive) : request.workFolder);
    extractZip(request.archive, work.path(), progress);

    const QStringList databases = QDir(work.path()).entryList({"*.bak"}, QDir::Files | QDir::Hidden, QDir::Name);
    const QFileInfo documents(work.path("Files")), program(work.path(QFileInfo(request.program).fileName()));
    if (databases.isEmpty() && !documents.isDir() && !program.isFile())
        throw Failure("در این فایل چیزی برای برگرداندن وجود ندارد.");

    QStringList problems;
    const auto attempt = [&](const QString& heading, const std::function<void()>& step) {
        try {
            failAs(heading, step);
        } catch (const Failure& failure) {
            problems << TLib::ErrorRecorder(failure, request.archive);
        }
    };
    if (!databases.isEmpty()) {
        // Closed meanwhile, so that nothing is written which the restore would then undo.
        const auto reopen = qScopeGuard([&] {
            if (isConnected())
                attempt("اتصال دوباره به پایگاه داده برقرار نشد.", [] { connection().reconnect(); });
        });
        if (isConnected())
            connection().close();
        try {
            database.restore(work.path(databases.first()), progress);
        } catch (const DatabaseError& error) {
            refuseRestore(error, error.kind() == DatabaseError::Kind::ConnectionLost ? unreachableText : notTakenText);
        }
    }
    if (documents.isDir())
        attempt(badPath, [&] { copyFolder(documents.filePath(), request.documents, [&] { report(progress, 0, 0); }); });
    if (program.isFile())
        attempt("فایل اجرایی برنامه با موفقیت برگردانده نشد", [&] { replaceProgram(program.filePath(), request); });
    return problems;
}

} // namespace db

bool db::confirmLongWork()
{
    return confirm("این عملیات بسته به حجم اطلاعات ممکن است بسیار زمانبر باشد. به عملیات ادامه می دهید؟",
                   VRMsgType::Information);
}
