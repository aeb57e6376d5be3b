#include "renovo/UpdateRun.h"

#include "core/Files.h"
#include "core/Prompts.h"
#include "core/SettingIni.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "core/Version.h"
#include "db/Transaction.h"
#include "renovo/Package.h"

#include <QFile>

namespace renovo {
namespace {

/// From this size on, the documents are left out of the backup.
constexpr int largeFilesMegabytes = 100;

constexpr auto scriptListNotOpened = "اتصال به جدول بروزرسانی پایگاه داده برقرار نشد";

} // namespace

void UpdateRun::run()
{
    if (!CheckInternet() || !ReadSettings() || !ConnectDatabase() || !GetUpdateList())
        return;
    if (!available.isEmpty())
        journal.add("تعداد " + QString::number(available.size()) + " فایل بروزرسانی برای نرم افزار شما وجود دارد");
    const QList<updates::Update> begun = begunUpdates(), newer = newerUpdates(begun);
    db::UpdateScripts waiting;
    if (!readWaitingScripts(waiting))
        return;
    if (begun.isEmpty() && newer.isEmpty() && waiting.empty())
        return sayUpToDate();
    if (!backUp())
        return;

    // What a run that stopped left comes first, so that nothing is called a success before it is done: the whole of
    // a package whose installation was begun, or else the scripts that the installed program carries.
    if (begun.isEmpty() && !waiting.empty()) {
        if (!RunDatabaseScripts())
            return;
        if (newer.isEmpty())
            return announceSuccess();
    }
    // Another computer may have updated the database with a later release than any that this one's service lists:
    // a success is said only over a program that will open the database, and the last one says why it will not.
    const QList<updates::Update> queue = begun + newer;
    for (const updates::Update& update : queue) {
        if (!install(update))
            return;
        if (opensDatabase(/*saysWhyNot*/ &update == &queue.last()))
            announceSuccess();
    }
}

bool UpdateRun::CheckInternet()
{
    bool online = false;
    journal.attempt("خطا در چک اتصال به اینترنت", [&] { online = TLib::CheckInternetConnection(); });
    if (online)
        journal.add("اتصال به اینترنت برقرار است");
    return online;
}

bool UpdateRun::ReadSettings()
{
    const auto expect = [&](const ini::Key& key, const QString& complaint) {
        if (!ini::stored(key).isEmpty())
            return;
        journal.add("خطا در خواندن فایل تنظیمات");
        journal.add(complaint);
    };
    return journal.attempt("در خواندن فایل تنظیمات خطایی رخ داده است", [&] {
        expect(ini::ServerName, "در فایل تنظیمات نام سرور وجود ندارد");
        expect(ini::DBName, "در فایل تنظیمات نام پایگاه داده وجود ندارد");
        expect(ini::FilesPath, "در فایل تنظیمات مسیر پوشه فایل وجود ندارد");
        ini::loadInstallation();
    });
}

bool UpdateRun::ConnectDatabase()
{
    return journal.attempt("اتصال به پایگاه داده نرم افزار انجام نشد", [&] {
        DBConn = db::Administration::of()->connect();
        journal.add("اتصال به پایگاه داده با موفقیت انجام شد");
    });
}

bool UpdateRun::GetUpdateList()
{
    return journal.attempt(listNotReceived, [&] {
        available = updates::list();
        showList(available);
        journal.add(listReceived);
    });
}

/// A package whose installation a run began is finished whatever the service lists now; one that is older than the
/// installed program is passed over, and its extracted folder goes.
QList<updates::Update> UpdateRun::begunUpdates()
{
    const QString installed = updates::installedVersion();
    QList<updates::Update> begun;
    for (const QString& file : Package::begunFiles()) {
        const auto listed = std::ranges::find(available, file, &updates::Update::file_name);
        updates::Update update = listed != available.end()
                                     ? *listed
                                     : updates::Update{.file_name = file, .master_name = ini::read(ini::DBName)};
        const Package package(update, journal);
        if (update.update_vesion.isEmpty()) // the main program leaves the extracted folder when it is installed
            update.update_vesion = package.extractedVersion().isEmpty() ? installed : package.extractedVersion();
        if (parseVersion(update.update_vesion) < parseVersion(installed)) {
            passOver(update, installed);
            package.tidyUp();
            continue;
        }
        journal.add("نصب بسته بروزرسانی " + file + " نیمه تمام مانده است و اکنون کامل می شود");
        begun << update;
    }
    std::ranges::stable_sort(begun, {},
                             [](const updates::Update& update) { return parseVersion(update.update_vesion); });
    return begun;
}

/// The service may list what is installed already, and older updates too: those are passed over.
QList<updates::Update> UpdateRun::newerUpdates(const QList<updates::Update>& begun)
{
    const QString installed = updates::installedVersion();
    QList<updates::Update> newer;
    for (const updates::Update& update : available) {
        if (std::ranges::find(begun, update.file_name, &updates::Update::file_name) != begun.end())
            continue;
        if (parseVersion(update.update_vesion) > parseVersion(installed))
            newer << update;
        else
            passOver(update, installed);
    }
    return newer;
}

void UpdateRun::passOver(const updates::Update& update, const QString& installed)
{
    journal.add("نسخه بروزرسانی " + update.update_vesion + " از نسخه نصب شده " + installed +
                " جدیدتر نیست و نصب نمی شود");
}

/// The scripts that the installed program carries and the database lacks: a run that stopped after replacing the
/// program, or a script that failed, leaves them waiting. They run before any newer update.
bool UpdateRun::readWaitingScripts(db::UpdateScripts& waiting)
{
    return !QFile::exists(db::scriptListFile()) ||
           journal.attempt(scriptListNotOpened, [&] { waiting = dueScripts(); });
}

bool UpdateRun::install(const updates::Update& update)
{
    journal.add("آغاز بروزرسانی به نسخه " + update.update_vesion);
    Package package(update, journal);
    if (!package.fetch() || !package.install() || !RunDatabaseScripts())
        return false;
    package.tidyUp();
    return true;
}

void UpdateRun::announceSuccess()
{
    journal.add("بروزرسانی با موفقیت انجام شد");
    inform("بروزرسانی با موفقیت به اتمام رسید");
}

/// Nothing waits, and the service has nothing newer.
void UpdateRun::sayUpToDate()
{
    if (opensDatabase(/*saysWhyNot*/ true))
        journal.add("نرم افزار شما کاملا بروز است و نیازی به بروزرسانی ندارد");
}

/// Whether the installed program takes the database at its start: one that a later release has updated from another
/// computer is newer than the program, which then refuses it.
bool UpdateRun::opensDatabase(bool saysWhyNot)
{
    const qint64 found = db::databaseVersion(*DBConn);
    qint64 known = 0;
    if (!journal.attempt(scriptListNotOpened, [&] { known = installedSchemaVersion(); }))
        return false;
    if (found <= known)
        return true;
    if (saysWhyNot)
        journal.add(QString("پایگاه داده برای نرم افزاری جدیدتر است: نسخه آن %1 است و نرم افزار نصب شده، %2 نسخه %3، "
                            "تنها تا نسخه %4 را می شناسد، و سرویس بروزرسانی نسخه جدیدتری از آن ندارد. بخش Update فایل "
                            "Setting.ini این رایانه را مانند رایانه ای که پایگاه داده را بروز کرد تنظیم کنید و Renovo "
                            "را دوباره اجرا کنید؛ تا آن زمان %2 را در این رایانه باز نکنید.")
                        .arg(found)
                        .arg(DBName, updates::installedVersion())
                        .arg(known));
    return false;
}

/// Whether the run may go on.
bool UpdateRun::backUp()
{
    journal.add("آغاز پشتیبان گیری...");
    const bool done = megabytes(folderBytes(filesFolder())) >= largeFilesMegabytes ? BackupDatabase() : FullBackup();
    return done ||
           confirm("پشتیبان گیری از نرم افزار انجام نشد آیا فرایند بروزرسانی را ادامه می دهید؟", VRMsgType::Error);
}

bool UpdateRun::BackupDatabase()
{
    return makeArchive(db::BackupKind::Database, "پشتیبان گیری از پایگاه داده با موفقیت انجام شد",
                       "خطا در گرفتن فایل پشتیبان از پایگاه داده");
}

bool UpdateRun::FullBackup()
{
    return makeArchive(db::BackupKind::Full, "پشتیبان گیری کامل با موفقیت انجام شد", "خطا در گرفتن فایل پشتیبان کامل");
}

bool UpdateRun::makeArchive(db::BackupKind kind, const QString& success, const QString& failure)
{
    return journal.attempt(failure, [&] {
        db::makeBackup(*db::Administration::of(),
                       {.kind = kind, .name = db::backupName("", DBName, currentSolarDate()), .keepEarlier = true},
                       [&](int) { journal.busy(); });
        journal.add(success);
    });
}

/// The number of the last script that the installed program's list lets it run; without a list, this program's own.
qint64 UpdateRun::installedSchemaVersion()
{
    if (!QFile::exists(db::scriptListFile()))
        return db::schemaVersion();
    const QString installed = updates::installedVersion();
    qint64 known = db::schemaVersion();
    for (const db::UpdateScript& script : db::readScripts()) {
        if (parseVersion(script.AppVer) > parseVersion(installed))
            break;
        known = script.DBVer;
    }
    return known;
}

db::UpdateScripts UpdateRun::dueScripts()
{
    db::UpdateScripts due =
        db::pendingScripts(db::readScripts(), db::databaseVersion(*DBConn), updates::installedVersion());
    std::erase_if(due, [](const db::UpdateScript& script) { return script.SqlText.trimmed().isEmpty(); });
    return due;
}

bool UpdateRun::OpenUpdateTable(db::UpdateScripts& due)
{
    return journal.attempt(scriptListNotOpened, [&] {
        due = dueScripts();
        journal.add("اتصال به جدول بروزرسانی پایگاه داده با موفقیت برقرار شد");
        if (!due.empty())
            return;
        // A database that a later release has updated has nothing due either, and is not up to date for this program.
        if (db::databaseVersion(*DBConn) <= installedSchemaVersion())
            journal.add("پایگاه داده کاملا بروز است و نیازی به بروزرسانی ندارد");
        journal.add("نسخه پایگاه داده : " + QString::number(db::databaseVersion(*DBConn)));
    });
}

bool UpdateRun::RunDatabaseScripts()
{
    db::UpdateScripts due;
    return OpenUpdateTable(due) && std::ranges::all_of(due, [&](const auto& script) { return runScript(script); });
}

bool UpdateRun::runScript(const db::UpdateScript& script)
{
    const QString number = QString::number(script.DBVer);
    return journal.attempt("خطا در اجرای اسکریپت ارتقای پایگاه داده شماره اسکریپت :" + number, [&] {
        // Every computer of the office runs its own update, and another may have come first. Two rows of one number
        // both run, though.
        Transaction turn(*DBConn);
        if (script.DBVer == lastScript || db::databaseVersion(*DBConn) < script.DBVer) {
            db::applyScript(*DBConn, script, [&](int percent) {
                journal.scriptRan(percent);
                journal.busy();
            });
            lastScript = script.DBVer;
        }
        turn.commit();
        journal.add("اسکریپت ارتقای پایگاه داده با موفقیت انجام شد شماره اسکریپت :" + number);
    });
}

} // namespace renovo
