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
    const QList<updates::Update> newer = newerUpdates();
    db::UpdateScripts waiting;
    if (!readWaitingScripts(waiting))
        return;
    if (newer.isEmpty() && waiting.empty())
        return journal.add("نرم افزار شما کاملا بروز است و نیازی به بروزرسانی ندارد");

    if (!backUp() || (!waiting.empty() && !RunDatabaseScripts()))
        return;
    if (newer.isEmpty())
        return announceSuccess();
    for (const updates::Update& update : newer)
        if (!install(update))
            return;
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

/// The service may list what is installed already, and older updates too. Those are passed over, but for the
/// installed version's package when a run stopped while installing it.
QList<updates::Update> UpdateRun::newerUpdates()
{
    const QString installed = updates::installedVersion();
    QList<updates::Update> newer;
    for (const updates::Update& update : available) {
        if (parseVersion(update.update_vesion) > parseVersion(installed) || Package(update, journal).isUnfinished())
            newer << update;
        else
            journal.add("نسخه بروزرسانی " + update.update_vesion + " از نسخه نصب شده " + installed +
                        " جدیدتر نیست و نصب نمی شود");
    }
    return newer;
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
    announceSuccess();
    return true;
}

void UpdateRun::announceSuccess()
{
    journal.add("بروزرسانی با موفقیت انجام شد");
    inform("بروزرسانی با موفقیت به اتمام رسید");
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
