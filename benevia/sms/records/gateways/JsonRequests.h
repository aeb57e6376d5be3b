#pragma once

#include "core/Failure.h"
#include "core/Http.h"
#include "core/SettingIni.h"
#include "sms/records/SmsTypes.h"

#include <QJsonValue>

#include <vector>

/// What the gateways that speak JSON have in common.
namespace gateway {

/// JSON that is written piece by piece, because `QJsonObject` would sort the members.
class Json {
public:
    using Members = std::vector<std::pair<QString, Json>>;

    Json(const QString& text);
    Json(const QStringList& texts);
    static Json array(const std::vector<Json>& elements);
    static Json object(const Members& members);

    const QByteArray& bytes() const { return bytes_; }

private:
    Json(char open, const QByteArrayList& pieces, char close);

    QByteArray bytes_;
};

/// A request for `path` at the address that the setting holds: a POST of `body`, or a GET without one.
http::Request request(const ini::Key& address, const QString& path, const std::optional<Json>& body = {});
/// Sends it and reads the object or array that comes back.
QJsonValue answerTo(const http::Request& request);

/// Undefined unless `text` is an object or an array.
QJsonValue parse(const QByteArray& text);
/// Gateways put numbers and whole objects where texts are expected.
QString textOf(const QJsonValue& value);
Failure unreadableAnswer();

/// The ten digits of a mobile without its leading zero; empty for a number of another length.
QString nationalNumber(const QString& mobile);
/// The messages whose mobile has a national number, addressed to it.
std::vector<OutgoingSms> deliverable(const std::vector<OutgoingSms>& messages);
/// What an answer that accepted the request says of each of `messages`: the request carried the deliverable ones,
/// and each of those is called as `named` says where it names each of them in order, and else `SharedSmsReference`.
std::vector<SmsReference> dealOut(const QStringList& named, const std::vector<OutgoingSms>& messages);
std::vector<OutgoingSms> sameTextTo(const QStringList& mobiles, const QString& text);

} // namespace gateway
