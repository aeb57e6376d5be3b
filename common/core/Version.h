#pragma once

#include <QString>

#include <array>

/// Stands before the version in every program file.
#define BENEVIA_VERSION_TAG "@(#)program-version "

/// The four numbers of a version a.b.c.d. Versions compare by them, so 4.10 comes after 4.2.
using VersionNumbers = std::array<int, 4>;

/// A part that is missing or is not a number counts as 0.
VersionNumbers parseVersion(const QString& text);

/// The bytes by which a program file states its version.
QByteArray versionMark(const QString& version);

namespace TLib {

/// The running program's version, a.b.c.d.
QString getVersion();
VersionNumbers GetBuildInfo();
/// The Solar date on which the running program's file was made.
QString getDateBuild();
/// The version a.b.c.d of a program file, read without running it; empty if the file states none.
QString iGetFileVersion(const QString& filename);

} // namespace TLib
