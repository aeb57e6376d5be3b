#include "sms/records/gateways/JsonRequests.h"

#include "sms/records/gateways/SmsGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gateway {

Json::Json(const QString& text)
    : bytes_(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1))
{
}

Json::Json(const QStringList& texts) : Json(array({texts.begin(), texts.end()})) {}

Json::Json(char open, const QByteArrayList& pieces, char close) : bytes_(open + pieces.join(',') + close) {}

Json Json::array(const std::vector<Json>& elements)
{
    QByteArrayList pieces;
    for (const Json& element : elements)
        pieces << element.bytes();
    return {'[', pieces, ']'};
}

Json Json::object(const Members& members)
{
    QByteArrayList pieces;
    for (const auto& [name, value] : members)
        pieces << Json(name).bytes() + ':' + value.bytes();
    return {'{', pieces, '}'};
}

http::Request request(const ini::Key& address, const QString& path, const std::optional<Json>& body)
{
    http::Request request{.url = http::addressOf(ini::read(address), path, address.name),
                          .headers = {{"Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,"},
                                      {"Accept-Charset", "UTF-8, *;q=0.8"},
                                      {"Accept-Encoding", "identity"}}};
    if (body) {
        request.method = "POST";
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = body->bytes();
    }
    return request;
}

QJsonValue answerTo(const http::Request& request)
{
    // A refusal may come under any status, so the body speaks first.
    const http::Response response = http::send(request);
    const QJsonValue answer = parse(response.body);
    if (!answer.isUndefined())
        return answer;
    if (response.isSuccess())
        throw unreadableAnswer();
    throw Failure(QString("سامانه پیامک با خطای %1 پاسخ داد.").arg(response.status));
}

QJsonValue parse(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString textOf(const QJsonValue& value)
{
    if (value.isObject() || value.isArray())
        return QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact);
    if (value.isDouble() && value.toDouble() == double(value.toInteger()))
        return QString::number(value.toInteger());
    return value.toVariant().toString();
}

Failure unreadableAnswer()
{
    return Failure("پاسخ سامانه پیامک خوانا نیست.");
}

QString nationalNumber(const QString& mobile)
{
    return mobile.size() == 10 || mobile.size() == 11 ? mobile.right(10) : QString();
}

std::vector<OutgoingSms> deliverable(const std::vector<OutgoingSms>& messages)
{
    std::vector<OutgoingSms> kept;
    for (const auto& [mobile, text] : messages)
        if (const QString number = nationalNumber(mobile); !number.isEmpty())
            kept.push_back({number, text});
    return kept;
}

std::vector<SmsReference> dealOut(const QStringList& named, const std::vector<OutgoingSms>& messages)
{
    const auto isCarried = [](const OutgoingSms& message) { return !nationalNumber(message.Girandeh).isEmpty(); };
    const bool eachNamed = named.size() == std::ranges::count_if(messages, isCarried) && !named.contains("");
    std::vector<SmsReference> dealt;
    qsizetype next = 0;
    for (const OutgoingSms& message : messages) {
        if (!isCarried(message))
            dealt.emplace_back();
        else
            dealt.emplace_back(eachNamed ? named.at(next++) : QString::number(SharedSmsReference));
    }
    return dealt;
}

std::vector<OutgoingSms> sameTextTo(const QStringList& mobiles, const QString& text)
{
    std::vector<OutgoingSms> messages;
    for (const QString& mobile : mobiles)
        messages.push_back({mobile, text});
    return messages;
}

} // namespace gateway
