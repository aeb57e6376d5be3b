#include "renovo/Package.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/SolarUtl.h"

#include <QDir>
#include <QProcess>

namespace renovo {

bool Package::install()
{
    makeFolder(old_files);
    return UpdateProgram("Basewright") && UpdateProgram("Renovo") && UpdateFile("persian.dll") &&
           UpdateFile("Loading.dll") && UpdateFolder("Files") && UpdateFolder("Help") && UpdateFolder("Tools") &&
           UpdateFolder("Update") && UpdateProgram(exe_name) && RunBatchFile("update.sh");
}

void Package::tidyUp() const
{
    QDir(Exteract_folder).removeRecursively();
    for (const QFileInfo& work : QDir(programFolder()).entryInfoList({"work-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(work.filePath()).removeRecursively();
}

/// The path of the package's top entry of that name, in whatever case; empty when it has none.
QString Package::entry(const QString& name) const
{
    for (const QFileInfo& found : QDir(Exteract_folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (found.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return found.filePath();
    return {};
}

bool Package::UpdateProgram(const QString& name)
{
    // An archive that was made on another system has no permissions.
    if (QFile program(entry(name)); program.exists())
        program.setPermissions(program.permissions() | QFile::ExeOwner);

    const QString previous = programPath(name + "_old");
    return replace(name, previous, [&] {
        const QString today_string = currentSolarDate().remove('/');
        if (QFile::exists(previous))
            journal.attempt("انتقال فایل " + name + " به پوشه old انجام نشد",
                            [&] { copyFile(previous, old_files + '/' + name + '_' + today_string); });
    });
}

bool Package::UpdateFile(const QString& name)
{
    return replace(name, programPath(name.chopped(4) + "_old" + name.right(4)), [] {});
}

/// The new file is copied beside the installed one and then renamed over it, so there is a whole one at every moment.
bool Package::replace(const QString& name, const QString& previous, const std::function<void()>& beforeSwap)
{
    const QString extracted = entry(name), installed = programPath(name);
    if (extracted.isEmpty())
        return true;
    return journal.attempt("بروزرسانی فایل " + name + " انجام نشد", [&] {
        const WorkFolder beside(programFolder());
        copyFile(extracted, beside.path(name));
        if (QFile::exists(installed)) {
            beforeSwap();
            journal.attempt("تغییر نام فایل قدیمی " + name + " انجام نشد", [&] { copyFile(installed, previous); });
        }
        replaceFile(beside.path(name), installed);
        QFile::remove(extracted);
        journal.add("بروزرسانی فایل " + name + " با موفقیت انجام شد");
    });
}

bool Package::UpdateFolder(const QString& name)
{
    const QString extracted = entry(name);
    if (extracted.isEmpty())
        return true;
    return journal.attempt("بروزرسانی پوشه " + name + " انجام نشد", [&] {
        copyFolder(extracted, programPath(name), journal.busy);
        TLib::DelDir(extracted);
        journal.add("بروزرسانی پوشه " + name + " با موفقیت انجام شد");
    });
}

bool Package::RunBatchFile(const QString& name)
{
    const QString script = entry(name);
    if (script.isEmpty())
        return true;
    return journal.attempt("بچ فایل اجرا نشد", [&] {
        QProcess shell;
        shell.setWorkingDirectory(programFolder());
        shell.setStandardInputFile(QProcess::nullDevice());
        shell.setProcessChannelMode(QProcess::MergedChannels);
        keepMadeToOwner(shell);
        shell.start("/bin/sh", {script});
        if (!shell.waitForStarted())
            throw Failure(shell.errorString());
        while (shell.state() != QProcess::NotRunning && !shell.waitForFinished(50))
            journal.busy();
        QFile::remove(script);

        if (const QString output = QString::fromLocal8Bit(shell.readAll()).trimmed(); !output.isEmpty())
            journal.add(output);
        if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
            throw Failure(QString("کد خروج: %1").arg(shell.exitCode()));
        journal.add("بچ فایل با موفقیت اجرا شد");
    });
}

} // namespace renovo
