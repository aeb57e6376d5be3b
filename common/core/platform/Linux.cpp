#include "core/platform/Computer.h"

#include "core/SettingIni.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

namespace {

constexpr auto RegistryKeyPath = "Velmora/Benevia";

/// Connecting a datagram socket sends nothing: it only asks the kernel for a route.
bool hasRouteTo(const void* address, socklen_t size)
{
    const auto* target = static_cast<const sockaddr*>(address);
    const int probe = socket(target->sa_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool routed = connect(probe, target, size) == 0;
    close(probe);
    return routed;
}

} // namespace

QString programFile()
{
    // Read once: after an update has renamed the file, the link leads to the old copy.
    static const QString path = QFileInfo("/proc/self/exe").symLinkTarget();
    return path;
}

bool isOwnedByThisUser(const QString& path)
{
    return QFileInfo(path).ownerId() == getuid();
}

void flushToDisk(const QString& path)
{
    if (const int file = open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

std::optional<qint64> freeBytes(const QString& folder)
{
    const QStorageInfo drive(folder);
    return drive.isValid() && drive.isReady() ? std::optional(drive.bytesAvailable()) : std::nullopt;
}

QList<Drive> removableDrives()
{
    QList<Drive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isReadOnly() && (root.startsWith("/media/") || root.startsWith("/run/media/")))
            drives.append({volume.displayName(), root});
    }
    return drives;
}

QString postgresProgram(const QString& name)
{
    // The newest version reads the databases of all older servers.
    const QDir versions("/usr/lib/postgresql");
    QStringList folders = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::ranges::sort(folders, std::greater(), [](const QString& version) { return version.toDouble(); });
    for (QString& folder : folders)
        folder = versions.filePath(folder + "/bin");
    const QString installed = QStandardPaths::findExecutable(name, folders);
    return installed.isEmpty() ? QStandardPaths::findExecutable(name) : installed;
}

bool playSound(const QString& path)
{
    const auto plays = [&](const char* player) { return QProcess::startDetached(player, {path}); };
    return QFile::exists(path) && std::ranges::any_of(std::array{"pw-play", "paplay", "aplay"}, plays);
}

QString TLib::ComputerName()
{
    return QSysInfo::machineHostName();
}

QString TLib::GetIp()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return "";
    char text[INET_ADDRSTRLEN] = "";
    for (const ifaddrs* each = interfaces; each && !*text; each = each->ifa_next) {
        const bool usable = (each->ifa_flags & IFF_UP) && !(each->ifa_flags & IFF_LOOPBACK);
        if (usable && each->ifa_addr && each->ifa_addr->sa_family == AF_INET)
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text, sizeof text);
    }
    freeifaddrs(interfaces);
    return text;
}

bool TLib::CheckInternetConnection()
{
    if (const QString stated = ini::read(ini::Online); !stated.isEmpty())
        return ini::parseFlag(stated).value_or(false);

    // Addresses that are set aside for documentation: only a default route leads to them.
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    inet_pton(AF_INET, "198.51.100.1", &v4.sin_addr);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "2001:db8::1", &v6.sin6_addr);
    return hasRouteTo(&v4, sizeof v4) || hasRouteTo(&v6, sizeof v6);
}

bool TLib::BrowseURL(const QString& URL)
{
    const QUrl address(URL.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https"))
        return false;
    return QProcess::startDetached("xdg-open", {address.toString(QUrl::FullyEncoded)});
}

QString TLib::GetSetting(const QString& strVarName)
{
    return QSettings(RegistryKeyPath).value(strVarName).toString();
}

void TLib::SaveSetting(const QString& strVarName, const QString& strValue)
{
    QSettings(RegistryKeyPath).setValue(strVarName, strValue);
}
