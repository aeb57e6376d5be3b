#include "core/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

/// Qt numbers the errors of the network and of proxies below those that only repeat an answer's status.
bool isUnanswered(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

/// Errors that leave no doubt: the service never saw the request.
bool isUndelivered(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

QString explanation(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return "سرویس %1 در زمان مقرر پاسخ نداد.";
    case QNetworkReply::SslHandshakeFailedError:
        return "گواهی امنیتی سرویس %1 معتبر نیست.";
    default:
        return "ارتباط با سرویس %1 برقرار نشد.";
    }
}

} // namespace

QUrl http::addressOf(const QString& base, const QString& path, const QString& setting)
{
    QString root = base.trimmed();
    if (root.isEmpty())
        throw Unreached("نشانی سرویس تنظیم نشده است. آن را در فایل Setting.ini وارد کنید: " + setting);
    if (!root.contains("://"))
        root.prepend("https://");
    if (root.endsWith('/') && path.startsWith('/'))
        root.chop(1);

    const QUrl url(root + path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        throw Unreached("نشانی سرویس در فایل Setting.ini درست نیست: " + setting);
    return url;
}

http::Response http::send(const Request& request)
{
    QNetworkRequest outgoing(request.url);
    outgoing.setTransferTimeout(int(patience.count()));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    QNetworkAccessManager network;
    QNetworkReply* reply = request.method == "GET" ? network.get(outgoing)
                                                   : network.sendCustomRequest(outgoing, request.method, request.body);
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    // At the end of an answer that stated no length, Qt gives what has arrived as the total.
    if (request.progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &waiting, [&](qint64 received, qint64 total) {
            request.progress(received, reply->hasRawHeader("Content-Length") ? total : -1);
        });
    if (!reply->isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!reply->isFinished() || status == 0 || isUnanswered(reply->error())) {
        const QString text = explanation(reply->error()).arg(request.url.host());
        if (reply->isFinished() && isUndelivered(reply->error()))
            throw Unreached(text);
        throw Failure(text);
    }
    return {status, reply->readAll()};
}
