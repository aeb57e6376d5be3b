#include "core/Paths.h"

#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "core/platform/Computer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString programFolder()
{
    const QString home = qEnvironmentVariable("BENEVIA_HOME");
    return home.isEmpty() ? QFileInfo(programFile()).absolutePath() : QDir(home).absolutePath();
}

QString programPath(const QString& path)
{
    return QDir::cleanPath(QDir(programFolder()).filePath(nativePath(path)));
}

QString shippedPath(const QString& path)
{
    const QString own = programPath(path), shipped = QFileInfo(programFile()).dir().filePath(path);
    return QFileInfo::exists(own) || !QFileInfo::exists(shipped) ? own : shipped;
}

QString installedProgram()
{
    return programPath(QFileInfo(programFile()).fileName());
}

QString nativePath(const QString& path)
{
    const QString slashed = QString(path).replace('\\', '/');
    return path.startsWith(R"(\\)") ? ini::read(ini::MountFolder) + slashed.mid(1) : slashed;
}

QString filesFolder()
{
    const QString path = FilesPath.isEmpty() ? ini::read(ini::FilesPath) : FilesPath;
    if (!NetworkPath)
        return programPath(DirectPath ? path : "./" + path);

    const auto shareOn = [&](const QString& server) { return programPath(R"(\\)" + server + '/' + path); };
    const QString byName = shareOn(ServerComputerName);
    return QFileInfo::exists(byName) ? byName : shareOn(ServerIP);
}

QString pictureFolder()
{
    return filesFolder() + '/' + nativePath(PicFolderName.isEmpty() ? ini::read(ini::PicFolderName) : PicFolderName);
}

QString backupFolder()
{
    return programPath("BackUp");
}

bool isPlainFileName(const QString& name)
{
    const auto isSpecial = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isSpecial);
}
