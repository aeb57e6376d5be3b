#include "companions/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

constexpr int patience = 120'000;

} // namespace

Program::Program(const QString& name)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (name == "Courida")
        environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + '/' + name, QStringList());
    process.waitForStarted();
}

Program::~Program()
{
    process.kill();
    process.waitForFinished();
}

int Program::exitCode()
{
    const bool ended = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, patience);
    return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Program::runsUntil(const std::function<bool()>& condition)
{
    const auto isRunning = [&] { return process.state() == QProcess::Running; };
    return QTest::qWaitFor([&] { return !isRunning() || condition(); }, patience) && isRunning();
}

bool Program::hasOpen(const QString& file) const
{
    const QFileInfoList handles = QDir(QString("/proc/%1/fd").arg(process.processId())).entryInfoList(QDir::Files);
    return std::ranges::any_of(handles, [&](const QFileInfo& handle) { return handle.symLinkTarget() == file; });
}
