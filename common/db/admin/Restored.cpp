#include "db/admin/Restored.h"

#include "core/ErrorLog.h"
#include "core/Files.h"
#include "db/admin/Catalog.h"
#include "db/admin/SqliteFile.h"
#include "db/admin/Startup.h"

#include <QDir>

namespace db {
namespace {

constexpr auto notOursText = "این فایل، پایگاه داده این نرم افزار نیست.";

/// Those of this installation, which judge the restored database and bring it up.
UpdateScripts ourScripts()
{
    const QString unread = "فهرست اسکریپت های بروزرسانی این نرم افزار خوانده نشد و پشتیبان برگردانده نشد. پوشه "
                           "Update را از بسته نصب همین نسخه برگردانید.\n" +
                           scriptListFile();
    try {
        UpdateScripts scripts = readScripts();
        if (scripts.empty())
            throw Failure("The list of update scripts is empty");
        return scripts;
    } catch (const std::exception& error) {
        refuseRestore(error, unread);
    }
}

/// 0 for a database that states none, or cannot say.
qint64 statedVersion(Connection& restored)
{
    try {
        return databaseVersion(restored);
    } catch (const DatabaseError& error) {
        TLib::ErrorRecorder(error);
        return 0;
    }
}

QString olderText(qint64 found)
{
    return QString("این پشتیبان از نسخه %1 پایگاه داده است و به نسخه %2، که این نرم افزار می خواهد، بروز نشد؛ چیزی "
                   "تغییر نکرد. پشتیبان را با نرم افزاری از همان نسخه برگردانید و سپس پایگاه داده را با برنامه "
                   "Renovo بروز کنید، یا پشتیبان دیگری را برگردانید.")
        .arg(found)
        .arg(schemaVersion());
}

void bringUp(Connection& restored, qint64 found, const UpdateScripts& scripts, const Progress& progress)
{
    UpdateScripts pending = pendingScripts(scripts, found);
    std::erase_if(pending, [](const UpdateScript& script) { return script.DBVer > schemaVersion(); });
    if (pending.empty() || pending.back().DBVer != schemaVersion())
        refuseRestore(Failure(QString("The update scripts do not lead from %1 to %2").arg(found).arg(schemaVersion())),
                      olderText(found));
    try {
        applyScripts(restored, pending, progress);
    } catch (const std::exception& error) {
        refuseRestore(error, olderText(found));
    }
}

/// Every table and column that a new database has, as `tableColumns` gives them.
QStringList columnsOfANewDatabase(const UpdateScripts& scripts)
{
    const WorkFolder work(QDir::tempPath());
    Connection fresh(sqliteFile(work.path("schema"), FileMode::Create));
    applyScript(fresh, scripts.front());
    return tableColumns(fresh);
}

/// Tables and columns of the office's own may be there besides.
void requireOwnSchema(Connection& restored, const UpdateScripts& scripts)
{
    QStringList missing = columnsOfANewDatabase(scripts);
    const QStringList found = tableColumns(restored);
    missing.removeIf([&](const QString& column) { return std::ranges::binary_search(found, column); });
    if (!missing.isEmpty())
        refuseRestore(Failure("The restored database lacks " + missing.mid(0, 5).join(", ")), notOursText);
}

} // namespace

void makeRunnable(Connection& restored, const Progress& progress)
{
    const qint64 found = statedVersion(restored), own = schemaVersion();
    if (found <= 0)
        throw Failure(notOursText);
    if (found > own)
        throw Failure(newerDatabaseText(found));
    const UpdateScripts scripts = ourScripts();
    if (found < own)
        bringUp(restored, found, scripts, progress);
    requireOwnSchema(restored, scripts);
}

void refuseRestore(const std::exception& cause, const QString& words)
{
    TLib::ErrorRecorder(cause);
    throw Failure(words);
}

} // namespace db
