#pragma once

#include <QMap>
#include <QTcpServer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/// A web server on a free local port that records requests and plays answers. It runs on the test's own thread, so
/// it answers while an event loop turns: inside `http::send`, or inside `QTest::qWaitFor` for another process.
class HttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;                      ///< With its query.
        QMap<QByteArray, QByteArray> headers; ///< By their names in lower case.
        QByteArray body;
    };

    struct Answer {
        /// `Never` leaves the client to wait out its patience. `GivenUp` makes it stop waiting as soon as the whole
        /// request is here, as it does at the end of its patience, so that a loaded machine cannot end the wait
        /// before the request arrives.
        enum class Delivery { Whole, CutShort, Never, GivenUp };

        QByteArray body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };

    HttpServer();

    /// As "http://127.0.0.1:port".
    QString address() const;

    /// The answer to the next request that has none yet.
    void play(Answer answer) { script_.push_back(std::move(answer)); }
    /// Answers once the script is used up. Without it, such a request fails the test.
    std::function<Answer(const Request&)> handler;

    /// The requests since the last call.
    std::vector<Request> take();

private:
    void serve(QTcpSocket* client);
    Answer answerTo(const Request& request);

    QTcpServer listener_;
    std::unique_ptr<QObject> replies_; ///< Sees the replies that the process waits for.
    std::deque<Answer> script_;
    std::vector<Request> requests_;
};
