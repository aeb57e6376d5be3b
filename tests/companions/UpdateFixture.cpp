#include "companions/UpdateFixture.h"

#include "core/Files.h"
#include "core/SettingIni.h"
#include "core/Sodium.h"
#include "core/Version.h"
#include "db/admin/Zip.h"
#include "renovo/UpdateRun.h"

#include <QUrlQuery>

UpdateTest::UpdateTest() : program(ini::read(ini::DBName)), secretKey(crypto_sign_SECRETKEYBYTES, 0)
{
    startSodium();
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0);
    crypto_sign_keypair(writableBytesOf(publicKey), writableBytesOf(secretKey));
    ini::write({{ini::Online, "True"},
                {ini::UpdateServiceAddress, service.address()},
                {ini::UpdateUserName, "office"},
                {ini::UpdatePassword, "secret"},
                {ini::UpdatePublicKey, publicKey.toBase64()}});
    writeFile(programPath(program), versionMark("4.2.0.0"));
    writeFile(programPath("Files/letter"), "ours");

    service.handler = [this](const HttpServer::Request& request) -> HttpServer::Answer {
        if (request.headers["authorization"] != "Basic " + QByteArray("office:secret").toBase64())
            return {"", 401};
        if (request.path.startsWith("/api/myupdate?"))
            return {
                QJsonDocument(listedAfter(QUrlQuery(QUrl(request.path).query()).queryItemValue("version"))).toJson()};
        return downloads.value(QString(request.path).remove("/update/download/" + program + '/'), {"", 404});
    };
}

QJsonArray UpdateTest::listedAfter(const QString& version) const
{
    QJsonArray answer;
    for (const QJsonValue update : listed)
        if (!listsOnlyNewer || parseVersion(update["update_vesion"].toString()) > parseVersion(version))
            answer << update;
    return answer;
}

void UpdateTest::publish(const QString& version, const Contents& contents)
{
    const WorkFolder work(installation.folder());
    QList<db::ZipEntry> entries;
    for (const auto [name, bytes] : contents.asKeyValueRange()) {
        entries << db::ZipEntry{name, work.path(QString::number(entries.size()))};
        writeFile(entries.last().source, bytes);
    }
    db::writeZip(work.path("package"), entries);

    const QString file = version + ".zip";
    downloads[file] = {readFile(work.path("package"))};
    sign(file);
    listed << QJsonObject{{"update_vesion", version}, {"update_date", "1405/10/01"},
                          {"update_note", "بهتر"},    {"file_name", file},
                          {"file_size", 120},         {"master_name", program}};
}

void UpdateTest::sign(const QString& file)
{
    const QByteArray archive = downloads[file].body;
    QByteArray signature(crypto_sign_BYTES, 0);
    crypto_sign_detached(writableBytesOf(signature), nullptr, bytesOf(archive), archive.size(), bytesOf(secretKey));
    downloads[file + ".sig"] = {signature};
}

void UpdateTest::begin(const QString& version)
{
    const QString archive = programPath("download/" + version + ".zip");
    writeFile(archive, downloads[version + ".zip"].body);
    writeFile(archive + ".sig", downloads[version + ".zip.sig"].body);
    db::extractZip(archive, programPath("download/" + version));
}

UpdateTest::Contents UpdateTest::release(const QString& version, const db::UpdateScripts& scripts) const
{
    const WorkFolder work(installation.folder());
    db::writeScripts(work.path("list"), scripts);
    return {{program, versionMark(version)}, {"update/DB.sqlite", readFile(work.path("list"))}};
}

QStringList UpdateTest::run()
{
    QStringList lines;
    renovo::UpdateRun({[&](const QString& line) { lines << line; }}, [](const auto&) {}).run();
    return lines;
}

void UpdateTest::setDatabaseVersion(qint64 version)
{
    db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", QString::number(version)));
}
