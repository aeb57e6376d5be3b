#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QProcess;

// This is the one place that makes files and folders, and all that the programs make is their owner's alone, whatever
// the umask: almost everything holds donors' data or tells of it. A file may be read and written by its owner only,
// and run too if it is a program or a script; a folder only its owner may enter.
//
// The free routines throw a `Failure` that names the file. A file is always written aside and then renamed, so a
// failure leaves the old one whole.

QByteArray readFile(const QString& path);
/// Makes the missing folders on the way.
void writeFile(const QString& path, const QByteArray& content);
/// Keeps whether it may be run, and replaces the target even if it is a running program.
void copyFile(const QString& from, const QString& to);
/// Renames within one drive, replacing the target in one step, and keeps it to the owner. The content is on the disk
/// before it has the name.
void replaceFile(const QString& from, const QString& to);
/// Makes the folder and the missing ones on the way; one that was there stays as it is.
void makeFolder(const QString& path);
/// An empty file, unless there is one already, whoever makes it meanwhile. False if it could not be made.
bool makeEmptyFile(const QString& path);
/// Appends, and makes the file if it is missing.
void appendToFile(const QString& path, const QByteArray& content);
/// What the program that `process` starts makes is its owner's alone as well.
void keepMadeToOwner(QProcess& process);
/// Takes every right away from the group and from others, if the file or folder is there.
void keepToOwner(const QString& path);
/// The same for a folder that this user owns, unless it looks shared on purpose: others may write into it or into a
/// folder inside it, or it is the home folder or holds it.
void keepToOwnerUnlessShared(const QString& folder);
/// Copies the content over what the target already holds.
void copyFolder(const QString& from, const QString& to, const std::function<void()>& afterEachFile = {});
/// The files of a folder as sorted paths relative to it. Links to folders are not followed.
QStringList filesUnder(const QString& folder);
qint64 folderBytes(const QString& folder, bool withSubfolders = true);
/// Rounded to the nearest whole one.
qint64 megabytes(qint64 bytes);

/// The folder in which a file lies.
QString folderOf(const QString& file);
/// The path itself if it is free, otherwise with the first free number before its extension: Backup_1.zip.
QString unusedName(const QString& path);

/// A file written piece by piece beside its place, which it takes at `commit`. Without that, it is dropped.
class FileWriter {
public:
    enum Kind { Data, Program };

    explicit FileWriter(const QString& path, Kind kind = Data);

    void write(QByteArrayView piece);
    qint64 written() const { return written_; }
    void commit();

private:
    QSaveFile file_;
    qint64 written_ = 0;
};

/// A new folder inside `parent` that only its owner can enter. It goes away with all that it holds.
class WorkFolder {
public:
    /// Takes away first the work folders in `parent` that a program killed in the middle has left.
    explicit WorkFolder(const QString& parent);
    /// The folder goes before its lock, so that a program killed meanwhile leaves one that the next takes away.
    ~WorkFolder();

    QString path(const QString& name = {}) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    /// Held beside the folder while it lives, it shows that the folder is in use, on this computer or another.
    QLockFile inUse_;
};

namespace TLib {

bool CopyDir(const QString& fromDir, const QString& toDir);
bool MoveDir(const QString& fromDir, const QString& toDir);
bool DelDir(const QString& dir);
/// For example "12 MB".
QString GetDirSize(const QString& dir, bool subdir);
/// Appends; a new file starts with the UTF-8 signature. Throws on failure.
void SaveUTF8File(const QString& filename, const QString& Text);

} // namespace TLib
