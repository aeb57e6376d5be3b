#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

/// Nothing until all of it has arrived.
std::optional<HttpServer::Request> parseRequest(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    HttpServer::Request request{start.value(0), start.value(1), {}, received.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

/// Notes each reply of the process as its first event reaches it.
class ReplyWatch : public QObject {
public:
    ReplyWatch() { QCoreApplication::instance()->installEventFilter(this); }

    void giveUpWaiting()
    {
        for (const QPointer<QNetworkReply>& reply : std::exchange(replies_, {})) {
            if (reply && !reply->isFinished())
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (auto* reply = qobject_cast<QNetworkReply*>(watched); reply && !replies_.contains(reply))
            replies_ << reply;
        return false;
    }

private:
    QList<QPointer<QNetworkReply>> replies_;
};

} // namespace

HttpServer::HttpServer() : replies_(std::make_unique<ReplyWatch>())
{
    EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost));
    QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection())
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { serve(client); });
    });
}

QString HttpServer::address() const
{
    return QString("http://127.0.0.1:%1").arg(listener_.serverPort());
}

std::vector<HttpServer::Request> HttpServer::take()
{
    return std::exchange(requests_, {});
}

void HttpServer::serve(QTcpSocket* client)
{
    const std::optional<Request> request = parseRequest(client->peek(client->bytesAvailable()));
    if (!request)
        return;
    client->readAll();
    requests_.push_back(*request);

    const auto [body, status, delivery] = answerTo(*request);
    if (delivery == Answer::Delivery::GivenUp)
        static_cast<ReplyWatch&>(*replies_).giveUpWaiting();
    if (delivery == Answer::Delivery::Never || delivery == Answer::Delivery::GivenUp)
        return;
    client->write("HTTP/1.1 " + QByteArray::number(status) +
                  " Answer\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    client->write(delivery == Answer::Delivery::CutShort ? body.left(body.size() / 2) : body);
    client->disconnectFromHost();
}

HttpServer::Answer HttpServer::answerTo(const Request& request)
{
    if (!script_.empty()) {
        const Answer next = script_.front();
        script_.pop_front();
        return next;
    }
    if (handler)
        return handler(request);
    ADD_FAILURE() << "Unexpected request for " << request.path.toStdString();
    return {.status = 404};
}
