#include "report/template/TemplateFile.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/platform/Computer.h"
#include "report/template/TemplateJson.h"

#include <QDir>
#include <QRegularExpression>

namespace report {
namespace {

const QString embedded = "data:";

/// Follows a path from a folder, taking each step as the file system spells it.
QString resolve(const QString& start, const QString& path)
{
    QString found = start;
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        const QDir folder(found);
        found = folder.filePath(step);
        if (QFileInfo::exists(found))
            continue;
        for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.compare(step, Qt::CaseInsensitive) == 0)
                found = folder.filePath(entry);
    }
    return found;
}

QString relativePath(const QString& name)
{
    static const QRegularExpression folder("^/?files/report/", QRegularExpression::CaseInsensitiveOption);
    return "Files/Report/" + QString(name).replace('\\', '/').remove(folder);
}

/// An installation whose folder lies apart from the program file holds only the templates that were changed.
QString pathToRead(const QString& name)
{
    const QString own = templatePath(name);
    const QString shipped = resolve(QFileInfo(programFile()).absolutePath(), relativePath(name));
    return !QFileInfo::exists(own) && QFileInfo::exists(shipped) ? shipped : own;
}

} // namespace

QString templatePath(const QString& name)
{
    return resolve(programFolder(), relativePath(name));
}

Template loadTemplate(const QString& name)
{
    const QString path = pathToRead(name);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        throw Failure("فایل قالب گزارش پیدا نشد:\n" + shownPath);
    const QByteArray json = readFile(path);
    try {
        return readTemplate(json);
    } catch (const Failure& error) {
        throw Failure("فایل قالب گزارش خراب است:\n" + shownPath + '\n' + error.text());
    }
}

void saveTemplate(const QString& name, const Template& layout)
{
    writeFile(templatePath(name), writeTemplate(layout));
}

QImage loadPicture(const QString& source)
{
    if (source.startsWith(embedded))
        return QImage::fromData(QByteArray::fromBase64(source.mid(embedded.size()).toLatin1()));
    return source.isEmpty() ? QImage() : QImage(resolve(programFolder(), "Files/" + source));
}

QString embedPicture(const QByteArray& fileContent)
{
    return embedded + QString::fromLatin1(fileContent.toBase64());
}

} // namespace report
