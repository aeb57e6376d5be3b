#pragma once

#include <QString>

/// The folder of the installation: that of the program file, unless the variable BENEVIA_HOME names another.
QString programFolder();

/// A path inside the program folder; an absolute path stands for itself. Backslashes are understood.
QString programPath(const QString& path);

/// As `programPath`, for what comes with the programs: if the program folder lacks it, it is sought beside the
/// program file.
QString shippedPath(const QString& path);

/// The running program's name in the program folder.
QString installedProgram();

/// A path that may be written with backslashes, as this system writes it. The share \\server\name is the folder
/// server/name under the setting `MountFolder`.
QString nativePath(const QString& path);

/// The documents folder, as `FilesPath`, `NetworkPath` and `DirectPath` describe it.
QString filesFolder();
/// The folder of the scanned pictures, inside the documents folder.
QString pictureFolder();
/// `BackUp` in the program folder.
QString backupFolder();

/// Whether the text names a file without leading to another folder.
bool isPlainFileName(const QString& name);
