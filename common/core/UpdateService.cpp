#include "core/UpdateService.h"

#include "core/Failure.h"
#include "core/Http.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "core/Version.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

namespace updates {
namespace {

QString escaped(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

http::Request requestFor(const ini::Key& address, const QString& path)
{
    const QUrl url = http::addressOf(ini::read(address), path, address.name);
    if (url.scheme() != "https" && url.host() != "localhost" && !QHostAddress(url.host()).isLoopback())
        throw Failure(QString("نشانی سرویس بروزرسانی باید با https آغاز شود: ") + address.name);

    const QString account = ini::read(ini::UpdateUserName) + ':' + ini::secret(ini::UpdatePassword);
    return {.url = url,
            .headers = {{"Authorization", "Basic " + account.toUtf8().toBase64()}, {"Accept-Encoding", "identity"}}};
}

QByteArray bodyOf(const http::Request& request)
{
    const http::Response response = http::send(request);
    if (!response.isSuccess())
        throw Failure(QString("سرویس بروزرسانی درخواست را نپذیرفت: HTTP %1").arg(response.status));
    return response.body;
}

Update updateFrom(const QJsonValue& object)
{
    const auto text = [&](const char* name) { return object[name].toVariant().toString().left(255); };
    return {text("update_id"),     text("software_id"),   text("update_date"),   text("update_vesion"),
            text("update_master"), text("file_name"),     text("update_active"), text("file_size"),
            text("update_note"),   text("software_name"), text("master_name"),   text("folder_name")};
}

} // namespace

QString installedVersion()
{
    return TLib::iGetFileVersion(shippedPath(ini::read(ini::DBName)));
}

QList<Update> list()
{
    http::Request request =
        requestFor(ini::UpdateServiceAddress, "/api/myupdate?software=" + escaped(ini::read(ini::DBName).toLower()) +
                                                  "&version=" + escaped(installedVersion()));
    request.headers.emplace_back("Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,");
    request.headers.emplace_back("Accept-Charset", "UTF-8, *;q=0.8");

    const QJsonDocument answer = QJsonDocument::fromJson(bodyOf(request));
    const QJsonArray entries = answer.array();
    if (!answer.isArray() || !std::all_of(entries.begin(), entries.end(), [](auto entry) { return entry.isObject(); }))
        throw Failure("پاسخ سرویس بروزرسانی قابل خواندن نیست.");

    QList<Update> found;
    for (const QJsonValue entry : entries)
        found << updateFrom(entry);
    return found;
}

QByteArray download(const QString& folder, const QString& file, std::function<void(qint64, qint64)> progress)
{
    const bool hasOwnHost = !ini::read(ini::UpdateDownloadAddress).isEmpty();
    http::Request request = requestFor(hasOwnHost ? ini::UpdateDownloadAddress : ini::UpdateServiceAddress,
                                       "/update/download/" + escaped(folder) + '/' + escaped(file));
    request.progress = std::move(progress);
    return bodyOf(request);
}

void askForNewest()
{
    if (ini::read(ini::UpdateServiceAddress).isEmpty())
        return;
    // The service may list what is installed, and older updates too: only a newer one is worth the notice.
    const VersionNumbers installed = parseVersion(installedVersion());
    Update newest;
    for (const Update& update : list())
        if (parseVersion(update.update_vesion) > installed &&
            parseVersion(update.update_vesion) >= parseVersion(newest.update_vesion))
            newest = update;
    UpdateVersion = newest.update_vesion;
    UpdateDate = newest.update_date;
    UpdateSize = newest.file_size.toLongLong();
    UpdateCmnt = newest.update_note;
}

} // namespace updates
