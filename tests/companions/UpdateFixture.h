#pragma once

#include "db/admin/UpdateScripts.h"
#include "support/HttpServer.h"
#include "support/ui/UiTest.h"

#include <QJsonArray>

/// An installation of version 4.2.0.0 on a new database, and a local update service.
class UpdateTest : public UiTest {
protected:
    using Contents = QMap<QString, QByteArray>;

    UpdateTest();

    /// Lists an update, and serves its signed package as `<version>.zip`.
    void publish(const QString& version, const Contents& contents);
    void sign(const QString& file);
    /// Leaves a published package in download/ as a run that stopped after checking and extracting it does.
    void begin(const QString& version);
    /// A main program of that version, and a DB.sqlite with the scripts.
    Contents release(const QString& version, const db::UpdateScripts& scripts) const;

    /// The lines of one run.
    static QStringList run();
    static qint64 databaseVersion() { return db::databaseVersion(db::connection()); }
    /// As a run of another computer leaves it.
    static void setDatabaseVersion(qint64 version);

    QString program;
    HttpServer service;
    QJsonArray listed;
    /// As docs/updates.md describes the service: only the updates after the version that the request names. Else
    /// it lists every update that it has.
    bool listsOnlyNewer = false;
    QMap<QString, HttpServer::Answer> downloads;

private:
    QJsonArray listedAfter(const QString& version) const;

    QByteArray secretKey;
};
