#include "core/Files.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/platform/Computer.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSaveFile>

#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownersProgram = ownerOnly | QFile::ExeOwner;

Failure cannotRead(const QFileDevice& file)
{
    return Failure("فایل خوانده نشد: " + file.fileName() + '\n' + file.errorString());
}

Failure cannotWrite(const QString& path, const QString& reason)
{
    return Failure("فایل نوشته نشد: " + path + '\n' + reason);
}

/// A lock that no living program holds, unlike one held on another computer, is taken over.
bool lockIfFree(QLockFile& lock)
{
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return false;
    keepToOwner(lock.fileName());
    return true;
}

/// A folder that has no lock is left: it is being made, or a release before this one made it.
void removeAbandonedWorkFolders(const QString& parent)
{
    for (const QFileInfo& mark : QDir(parent).entryInfoList({"work-*.lock"}, QDir::Files | QDir::Hidden)) {
        QLockFile lock(mark.filePath());
        if (lockIfFree(lock))
            QDir(mark.filePath().chopped(5)).removeRecursively();
    }
}

QString workFolderPattern(const QString& parent)
{
    makeFolder(parent);
    removeAbandonedWorkFolders(parent);
    return QDir(parent).absoluteFilePath("work-XXXXXX");
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(file);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    FileWriter file(path);
    file.write(content);
    file.commit();
}

void copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw cannotRead(source);
    FileWriter target(to, source.permissions() & QFile::ExeOwner ? FileWriter::Program : FileWriter::Data);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        if (source.error() != QFile::NoError)
            throw cannotRead(source);
        target.write(piece);
    }
    target.commit();
}

void replaceFile(const QString& from, const QString& to)
{
    keepToOwner(from);
    flushToDisk(from);
    std::error_code failure;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), failure);
    if (failure)
        throw cannotWrite(to, QString::fromStdString(failure.message()));
    flushToDisk(folderOf(to));
}

void makeFolder(const QString& path)
{
    QStringList missing;
    for (QString folder = QDir(path).absolutePath(); !QFileInfo::exists(folder); folder = folderOf(folder))
        missing.prepend(folder);
    // Another program may make the same folder meanwhile.
    for (const QString& folder : missing)
        if (!QDir().mkdir(folder, ownersProgram) && !QFileInfo(folder).isDir())
            throw Failure("پوشه ساخته نشد: " + path);
    if (!QFileInfo(path).isDir())
        throw Failure("پوشه ساخته نشد: " + path);
}

bool makeEmptyFile(const QString& path)
{
    QFile made(path);
    return made.open(QIODevice::NewOnly, ownerOnly) || QFileInfo::exists(path);
}

void appendToFile(const QString& path, const QByteArray& content)
{
    keepToOwner(path);
    QFile file(path);
    if (!file.open(QIODevice::Append, ownerOnly) || file.write(content) != content.size() || !file.flush())
        throw cannotWrite(path, file.errorString());
}

void keepMadeToOwner(QProcess& process)
{
    process.setChildProcessModifier([] { umask(077); });
}

FileWriter::FileWriter(const QString& path, Kind kind) : file_(path)
{
    makeFolder(folderOf(path));
    if (!file_.open(QIODevice::WriteOnly))
        throw cannotWrite(path, file_.errorString());
    // A drive that keeps no permissions, as a removable one may be, refuses them.
    file_.setPermissions(kind == Program ? ownersProgram : ownerOnly);
}

void FileWriter::write(QByteArrayView piece)
{
    if (file_.write(piece.data(), piece.size()) != piece.size())
        throw cannotWrite(file_.fileName(), file_.errorString());
    written_ += piece.size();
}

void FileWriter::commit()
{
    if (!file_.commit())
        throw cannotWrite(file_.fileName(), file_.errorString());
}

void keepToOwner(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.exists() && !entry.isSymLink())
        QFile::setPermissions(path, entry.permissions() & ownersProgram);
}

void keepToOwnerUnlessShared(const QString& folder)
{
    constexpr QFile::Permissions othersWrite = QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo entry(folder);
    if (!entry.isDir() || entry.isSymLink() || !isOwnedByThisUser(folder) || entry.permissions() & othersWrite)
        return;
    const QString path = entry.absoluteFilePath() + '/';
    if ((QDir::homePath() + '/').startsWith(path))
        return;
    for (const QFileInfo& inside : QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (inside.permissions() & othersWrite)
            return;
    keepToOwner(folder);
}

void copyFolder(const QString& from, const QString& to, const std::function<void()>& afterEachFile)
{
    const QStringList files = filesUnder(from);
    makeFolder(to);
    for (const QString& file : files) {
        copyFile(from + '/' + file, to + '/' + file);
        if (afterEachFile)
            afterEachFile();
    }
}

QStringList filesUnder(const QString& folder)
{
    const QDir directory(folder);
    if (folder.isEmpty() || !directory.exists() || !directory.isReadable())
        throw Failure("پوشه خوانده نشد: " + folder);

    QStringList files;
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isFile())
            files << entry.fileName();
        else if (!entry.isSymLink())
            for (const QString& file : filesUnder(entry.filePath()))
                files << entry.fileName() + '/' + file;
    }
    return files;
}

qint64 folderBytes(const QString& folder, bool withSubfolders)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden,
                       withSubfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (files.hasNext())
        bytes += files.nextFileInfo().size();
    return bytes;
}

qint64 megabytes(qint64 bytes)
{
    constexpr qint64 megabyte = 1 << 20;
    return (bytes + megabyte / 2) / megabyte;
}

QString folderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

QString unusedName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix(), extension = suffix.isEmpty() ? "" : '.' + suffix;
    QString name = path;
    for (int number = 1; QFileInfo::exists(name); ++number)
        name = path.chopped(extension.size()) + '_' + QString::number(number) + extension;
    return name;
}

WorkFolder::WorkFolder(const QString& parent) : folder_(workFolderPattern(parent)), inUse_(folder_.path() + ".lock")
{
    if (!folder_.isValid())
        throw cannotWrite(parent, folder_.errorString());
    if (!lockIfFree(inUse_))
        throw cannotWrite(inUse_.fileName(), "The work folder could not be locked");
}

WorkFolder::~WorkFolder()
{
    folder_.remove();
}

bool TLib::CopyDir(const QString& fromDir, const QString& toDir)
{
    try {
        copyFolder(fromDir, toDir);
        return true;
    } catch (const Failure& error) {
        ErrorRecorder(error);
        return false;
    }
}

bool TLib::MoveDir(const QString& fromDir, const QString& toDir)
{
    if ((QDir(toDir).absolutePath() + '/').startsWith(QDir(fromDir).absolutePath() + '/'))
        return false;
    return QDir().rename(fromDir, toDir) || (CopyDir(fromDir, toDir) && DelDir(fromDir));
}

bool TLib::DelDir(const QString& dir)
{
    // To Qt an empty name is the working folder.
    return !dir.isEmpty() && QDir(dir).removeRecursively();
}

QString TLib::GetDirSize(const QString& dir, bool subdir)
{
    return QString::number(megabytes(folderBytes(dir, subdir))) + " MB";
}

void TLib::SaveUTF8File(const QString& filename, const QString& Text)
{
    const QByteArray bytes = (QFileInfo(filename).size() == 0 ? "\xEF\xBB\xBF" : "") + Text.toUtf8();
    appendToFile(filename, bytes);
}
