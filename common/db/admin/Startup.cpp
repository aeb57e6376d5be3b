#include "db/admin/Startup.h"

#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/admin/Administration.h"
#include "db/admin/UpdateScripts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace db {
namespace {

/// Lies in `DB` until the database has been opened once, so that a first start which was cut short is taken up again.
constexpr auto firstStartMark = "first-start";

QString firstStartFile()
{
    return programPath("DB") + '/' + firstStartMark;
}

/// Nothing but the database file, its copies and the first start's mark: a folder that the database has alone.
bool holdsOnlyTheDatabase(const QString& folder)
{
    const QString database = ini::read(ini::MDFName);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return std::ranges::all_of(
        entries, [&](const QString& name) { return name.startsWith(database) || name == firstStartMark; });
}

bool isThere(const QString& name)
{
    return QFileInfo::exists(programPath(name));
}

/// Null if the database cannot be opened. A failure that the caller mends by attaching the database is expected,
/// so it is not logged.
std::unique_ptr<Connection> tryToConnect(const Administration& database, bool logsFailure = true)
{
    try {
        return database.connect();
    } catch (const DatabaseError& error) {
        if (logsFailure)
            TLib::ErrorRecorder(error);
        return nullptr;
    }
}

std::unique_ptr<Connection> connectAsServer(Administration& database)
{
    try {
        const bool firstStart = isThere(firstStartFile());
        if (!firstStart)
            if (auto connection = tryToConnect(database, /*logsFailure*/ false))
                return connection;

        if (!database.exists()) {
            if (firstStart && !isThere(database.location().file))
                database.create();
            else
                database.attach();
        }
        auto connection = tryToConnect(database);
        if (connection && firstStart)
            applyPendingScripts(*connection);
        return connection;
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
        throw Failure(QString("امكان اتچ ديتابيس وجود ندارد دسترسي به پايگاه داده ممكن نيست") + '\n' + error.what());
    }
}

} // namespace

void settleFolders()
{
    if (!isThere("DB") && (isThere("EmptyDB") || ini::stored(ini::DBName).isEmpty())) {
        writeFile(programPath("EmptyDB") + '/' + firstStartMark, "");
        replaceFile(programPath("EmptyDB"), programPath("DB"));
    }
    // They hold every donor's name, mobile and money.
    for (const QString& folder : {programPath("DB"), backupFolder()})
        keepToOwner(folder);
    // As does the program folder, with Error.log and whatever is exported into it; and a folder of the database that
    // was there before, unless it is also another's.
    keepToOwnerUnlessShared(programFolder());
    if (const QString folder = programPath(ini::read(ini::DBFolder)); holdsOnlyTheDatabase(folder))
        keepToOwnerUnlessShared(folder);

    if (isThere("Files"))
        return;
    if (isThere("DefaultFiles"))
        replaceFile(programPath("DefaultFiles"), programPath("Files"));
    else if (const QString shipped = shippedPath("DefaultFiles"); isThere(shipped))
        copyFolder(shipped, programPath("Files"));
    else
        makeFolder(programPath("Files"));
}

void prepareInstallation()
{
    settleFolders();
    ini::complete();
    ini::loadInstallation();
    ini::loadOptions();
}

void openDatabase()
{
    use(nullptr);
    const auto database = Administration::of();
    const bool isServer = ComputerRole != "Client";
    auto connection = isServer ? connectAsServer(*database) : tryToConnect(*database);
    if (!connection)
        throw Failure(isServer ? "ديتابيس برنامه وجود دارد ولي تنظيمات اتصال درست نيست"
                               : "امكان اتصال به پايگاه داده بر روي سرور وجود ندارد");
    QFile::remove(firstStartFile());
    useOwnDatabase(std::move(connection));
}

void useOwnDatabase(std::unique_ptr<Connection> connection)
{
    const qint64 found = databaseVersion(*connection), own = schemaVersion();
    if (found < own)
        throw Failure(
            QString("پایگاه داده بروز نیست: نسخه آن %1 است و این نرم افزار نسخه %2 را می خواهد. ").arg(found).arg(own) +
            UpdateDatabaseText);
    if (found > own)
        throw Failure(newerDatabaseText(found));
    use(std::move(connection));
}

QString newerDatabaseText(qint64 found)
{
    return QString("پایگاه داده برای نرم افزاری جدیدتر است: نسخه آن %1 است و این نرم افزار تنها تا نسخه %2 را می "
                   "شناسد. نرم افزار جدیدتر را با برنامه Renovo نصب کنید.")
        .arg(found)
        .arg(schemaVersion());
}

} // namespace db
