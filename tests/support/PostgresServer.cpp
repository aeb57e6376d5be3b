#include "support/PostgresServer.h"

#include "core/Files.h"
#include "core/platform/Computer.h"

#include <QTcpServer>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int patience = 120'000;
constexpr auto user = "office";
constexpr auto password = R"(رمز 'a"; b=\%)";

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// PostgreSQL refuses to run as root.
uid_t serverAccount()
{
    return getuid() == 0 ? getpwnam("postgres")->pw_uid : getuid();
}

} // namespace

PostgresServer::PostgresServer() : port(freePort())
{
    writeFile(folder.filePath("password"), password);
    if (chown(qPrintable(folder.path()), serverAccount(), -1) != 0 ||
        chown(qPrintable(folder.filePath("password")), serverAccount(), -1) != 0)
        throw std::runtime_error("The server cannot be given its folder");
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([account = serverAccount()] {
        if (setuid(account) != 0)
            _exit(1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT); // a test that crashes leaves no server behind
    });

    launch("initdb", {"--username", user, "--pwfile=password", "--auth=scram-sha-256", "--encoding=UTF8", "--locale=C",
                      "--no-sync", "data"});
    if (!process.waitForFinished(patience) || process.exitCode() != 0)
        throw std::runtime_error(process.readAll().toStdString());
    start();
}

void PostgresServer::launch(const QString& program, const QStringList& arguments)
{
    process.start(postgresProgram(program), arguments);
    if (!process.waitForStarted(patience))
        throw std::runtime_error((program + ": " + process.errorString()).toStdString());
}

void PostgresServer::start()
{
    launch("postgres",
           {"-D", "data", "-h", "127.0.0.1", "-p", QString::number(port), "-k", "", "-F", "--lc_messages=C"});
    for (QByteArray log; !log.contains("ready to accept connections"); log += process.readAll()) {
        if (!process.waitForReadyRead(patience))
            throw std::runtime_error(log.toStdString());
    }
}

void PostgresServer::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    kill(pid_t(process.processId()), SIGQUIT);
    process.waitForFinished(patience);
}

db::ServerLogin PostgresServer::login() const
{
    return {"127.0.0.1:" + QString::number(port), user, password};
}
