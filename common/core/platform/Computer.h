#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The file of the running program.
QString programFile();

/// Whether the file or folder belongs to the user who runs this program.
bool isOwnedByThisUser(const QString& path);

/// Waits until what was written to a file or a folder would outlast a power cut.
void flushToDisk(const QString& path);

/// The free bytes on the drive of a folder; nothing if they cannot be read.
std::optional<qint64> freeBytes(const QString& folder);

struct Drive {
    QString label;
    QString root;
};
/// The flash drives that are mounted.
QList<Drive> removableDrives();

/// Where a program of PostgreSQL's, such as "pg_dump", is installed; empty if nowhere.
QString postgresProgram(const QString& name);

/// Starts playing a sound file, and does not wait. False when the file or a player is missing.
bool playSound(const QString& path);

namespace TLib {

QString ComputerName();
/// This computer's address in the local network; empty if it has none.
QString GetIp();
/// Whether the system has a route to the internet, unless the setting `Online` answers for it.
bool CheckInternetConnection();
/// Opens an http or https address in the browser, and refuses anything else.
bool BrowseURL(const QString& URL);

/// Values that the system keeps for the account of the person at this computer; a missing one is empty.
QString GetSetting(const QString& strVarName);
void SaveSetting(const QString& strVarName, const QString& strValue);

} // namespace TLib
