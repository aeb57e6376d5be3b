#pragma once

#include "db/Engine.h"

#include <QProcess>
#include <QTemporaryDir>

/// A PostgreSQL server of the test's own, which it may stop. It is reached as in an office: over TCP, with a password.
class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer() { stop(); }

    /// Returns when it takes connections.
    void start();
    /// As in a power cut: nobody is told.
    void stop();

    db::ServerLogin login() const;

private:
    void launch(const QString& program, const QStringList& arguments);

    QTemporaryDir folder;
    QProcess process;
    int port;
};
