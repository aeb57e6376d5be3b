#pragma once

#include "sms/records/gateways/JsonRequests.h"
#include "sms/records/gateways/SmsGateway.h"

/// The protocol that two providers share: the account travels in each body, and `errCode` 0 means success.
class RestfulGateway : public SmsGateway {
public:
    std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList& girandeh) override;
    std::vector<SmsReference> sendSms_ManyToMany(const std::vector<OutgoingSms>& messages) override;
    QString getStatus(const QString& uniqueID) override;
    QString getCredit() override;
    /// The messages that the line has received.
    QStringList getMessages();

protected:
    RestfulGateway(SmsLine line, const ini::Key& address, QString manyToManyPath);

private:
    QJsonValue call(const QString& path, const gateway::Json::Members& members = {}) const;
    QString sender() const;

    const ini::Key& address_;
    QString manyToManyPath_;
};

class TpayamakBartar : public RestfulGateway {
public:
    explicit TpayamakBartar(SmsLine line);
};

class TsmsHooshmand : public RestfulGateway {
public:
    explicit TsmsHooshmand(SmsLine line);
};
