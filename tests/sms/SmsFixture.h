#pragma once

#include "sms/records/Projehsms.h"
#include "support/Fixtures.h"
#include "support/HttpServer.h"

/// A local server in the place of all providers, two users, and donors 101, 201 and 301, the last without a mobile.
class SmsOffice {
protected:
    static constexpr Id line = 30001234567;
    static inline const QString secret = "s3\"cret";
    static inline const QByteArray accepted = R"({"errCode":"0","result":"[\"7001\"]"})";

    SmsOffice();
    ~SmsOffice();

    /// An active line on which the user may send.
    void addLine(const QString& provider = "SMSMelli", Id number = line);
    /// A queued message to a number as it stands.
    Id queue(const QString& mobile = "09121234567", const QString& text = "سلام", Id onLine = line);
    /// `Send`, `RefId` and `State` of the whole queue.
    static QStringList states();
    /// The texts that the provider has been asked to send one by one since the last call, in their order.
    QStringList textsAsked();

    static inline const QString waiting = "0|NULL|بدون وضعیت";
    /// As the outbox shows a message that may have gone out.
    static inline const QString unconfirmed = "0|NULL|در انتظار تایید ارسال";
    static QString sentAs(const QString& reference) { return "1|" + reference + "|ارسال شده به مخابرات"; }

    HttpServer provider;
};

class SmsTest : public DatabaseTest, public SmsOffice {};
