// Run by the build: make_script_list LIST VERSION SCHEMA... -- UPDATE...
// Makes DB.sqlite with the files of the schema as its first script, and each update, named <number>-<version>.sql,
// as the script of that number for programs from that version on.

#include "core/Failure.h"
#include "core/Files.h"
#include "core/SolarUtl.h"
#include "core/Version.h"
#include "db/admin/UpdateScripts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString batchesOf(const QStringList& files)
{
    QStringList batches;
    for (const QString& file : files)
        batches << readFile(file);
    return batches.join("\nGO\n\n");
}

/// The script after `before`, which no program of this release would be too old for.
db::UpdateScript updateOf(const QString& file, const db::UpdateScript& before, const QString& projectVersion)
{
    const qint64 expected = before.DBVer + 1;
    static const QRegularExpression name(R"(^0*(\d+)-(\d+\.\d+\.\d+\.\d+)\.sql$)");
    const auto match = name.match(QFileInfo(file).fileName());
    if (!match.hasMatch())
        throw Failure(file + " is not named <number>-<version>.sql");
    if (match.captured(1).toLongLong() != expected)
        throw Failure(file + " should be script " + QString::number(expected) + ": the numbers follow each other");
    const QString version = match.captured(2);
    if (parseVersion(version) > parseVersion(projectVersion))
        throw Failure(file + " is for a version after this release's " + projectVersion);
    if (before.DBVer > 1 && parseVersion(version) < parseVersion(before.AppVer))
        throw Failure(file + " is for a version before that of the script before it");
    return {expected, expected, version, currentSolarDate(), batchesOf({file}), "بروزرسانی به نسخه " + version};
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString projectVersion = arguments.value(2);
    const qsizetype updatesFrom = arguments.indexOf("--");
    if (arguments.size() < 4 || updatesFrom < 0)
        throw Failure("Usage: make_script_list LIST VERSION SCHEMA... -- UPDATE...");

    db::UpdateScripts scripts{
        {1, 1, projectVersion, currentSolarDate(), batchesOf(arguments.mid(3, updatesFrom - 3)), "ساخت پایگاه داده"}};
    for (const QString& file : arguments.mid(updatesFrom + 1))
        scripts.push_back(updateOf(file, scripts.back(), projectVersion));
    db::writeScripts(arguments.value(1), scripts);
} catch (const std::exception& error) {
    qCritical() << error.what();
    return 1;
}
