#pragma once

#include "core/UpdateService.h"
#include "db/admin/Backup.h"
#include "db/admin/UpdateScripts.h"
#include "renovo/Journal.h"

namespace renovo {

inline constexpr auto listReceived = "اطلاعات بروزرسانی های موجود از وب سرویس دریافت شد";
inline constexpr auto listNotReceived = "خطا در دسترسی به وب سرویس بروزرسانی";

/// One run of the updater: asks what is new, backs up, and installs each update with its scripts. It stops at the
/// first step that fails, and throws nothing.
class UpdateRun {
public:
    using ShowList = std::function<void(const QList<updates::Update>&)>;

    UpdateRun(Journal journal, ShowList showList) : journal(std::move(journal)), showList(std::move(showList)) {}

    void run();

private:
    bool CheckInternet();
    bool ReadSettings();
    bool ConnectDatabase();
    bool GetUpdateList();
    QList<updates::Update> begunUpdates();
    QList<updates::Update> newerUpdates(const QList<updates::Update>& begun);
    void passOver(const updates::Update& update, const QString& installed);
    bool readWaitingScripts(db::UpdateScripts& waiting);
    bool install(const updates::Update& update);
    void announceSuccess();
    void sayUpToDate();
    bool opensDatabase(bool saysWhyNot);

    bool backUp();
    bool BackupDatabase();
    bool FullBackup();
    bool makeArchive(db::BackupKind kind, const QString& success, const QString& failure);

    static qint64 installedSchemaVersion();
    db::UpdateScripts dueScripts();
    bool OpenUpdateTable(db::UpdateScripts& due);
    bool RunDatabaseScripts();
    bool runScript(const db::UpdateScript& script);

    const Journal journal;
    const ShowList showList;
    std::unique_ptr<db::Connection> DBConn;
    QList<updates::Update> available;
    qint64 lastScript = 0; ///< The number of the last one that this run has applied.
};

} // namespace renovo
