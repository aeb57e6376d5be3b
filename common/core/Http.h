#pragma once

#include "core/Failure.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <functional>
#include <vector>

/// Requests to outside services. Certificates are verified, and a redirect to another host is not followed.
namespace http {

struct Request {
    QByteArray method = "GET";
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// Told how much of the answer has arrived; `total` is -1 while unknown.
    std::function<void(qint64 received, qint64 total)> progress;
};

struct Response {
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return status / 100 == 2; }
};

/// The request never reached the service, so nothing that it asked for can have been done. Any other failure of a
/// request may have come after the service did it.
class Unreached : public Failure {
public:
    using Failure::Failure;
};

/// How long a service may stay silent.
inline std::chrono::milliseconds patience = std::chrono::seconds(20);

/// `path` under a base address from the settings; one without a scheme means https. Throws an `Unreached` that
/// names `setting` when the address is empty or malformed.
QUrl addressOf(const QString& base, const QString& path, const QString& setting);

/// Waits for the answer, whatever its status; windows keep painting but take no input. Throws a `Failure` when
/// there is no whole answer, an `Unreached` when the request could not be delivered. Its text names the host and
/// nothing else of the request.
Response send(const Request& request);

} // namespace http
