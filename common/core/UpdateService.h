#pragma once

#include <QList>
#include <QString>

#include <functional>

/// The maker's update service, as the section `Update` of Setting.ini describes it. The account is sent only over
/// HTTPS, or to this very computer. All of it throws a `Failure`.
namespace updates {

/// One entry of the service's list, under the service's own names.
struct Update {
    QString update_id;
    QString software_id;
    QString update_date;
    QString update_vesion;
    QString update_master;
    QString file_name;
    QString update_active;
    QString file_size; ///< In kilobytes.
    QString update_note;
    QString software_name;
    QString master_name; ///< The main program's file, and the package's folder on the download host.
    QString folder_name;
};

/// The version of the main program's file, which is named after the database; empty if it states none.
QString installedVersion();

/// What this installation lacks, in the order of installation.
QList<Update> list();

/// A file of the download host: a package, or its signature.
QByteArray download(const QString& folder, const QString& file,
                    std::function<void(qint64 received, qint64 total)> progress = {});

/// For Benevia's update check: puts the newest listed update that is newer than the installed program into
/// `UpdateVersion`, `UpdateDate`, `UpdateSize` and `UpdateCmnt`, or empties them where there is none. Does nothing
/// where no service is configured.
void askForNewest();

} // namespace updates
