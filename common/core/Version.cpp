#include "core/Version.h"

#include "core/SolarUtl.h"
#include "core/platform/Computer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

VersionNumbers parseVersion(const QString& text)
{
    const QStringList parts = text.split('.');
    return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt()};
}

QByteArray versionMark(const QString& version)
{
    return BENEVIA_VERSION_TAG + version.toLatin1() + '\0';
}

QString TLib::getVersion()
{
    return BENEVIA_VERSION;
}

VersionNumbers TLib::GetBuildInfo()
{
    return parseVersion(getVersion());
}

QString TLib::getDateBuild()
{
    return DateTimeToSolarText(QFileInfo(programFile()).lastModified());
}

QString TLib::iGetFileVersion(const QString& filename)
{
    QFile file(filename);
    const uchar* mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!mapped)
        return "";

    // The tag also stands in the file without a version, for this very search. The last mark holds.
    static const QRegularExpression fourNumbers(R"(^\d+\.\d+\.\d+\.\d+)");
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
    const QByteArray tag = BENEVIA_VERSION_TAG;
    QString version = "";
    for (qsizetype at = bytes.indexOf(tag); at >= 0; at = bytes.indexOf(tag, at + 1))
        if (const auto match = fourNumbers.match(QString::fromLatin1(bytes.mid(at + tag.size(), 24))); match.hasMatch())
            version = match.captured();
    return version;
}
