#pragma once

#include "sms/records/gateways/JsonRequests.h"
#include "sms/records/gateways/SmsGateway.h"

/// The gateway that knows an account by its token, and answers with one record and a `statusCode`.
class Tpishgamanrayan : public SmsGateway {
public:
    using SmsGateway::SmsGateway;

    std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList& girandeh) override;
    std::vector<SmsReference> sendSms_ManyToMany(const std::vector<OutgoingSms>& messages) override;
    QString getStatus(const QString& uniqueID) override;
    QString getCredit() override;

private:
    std::vector<SmsReference> send(const QStringList& texts, const std::vector<OutgoingSms>& messages) const;
    QJsonValue call(const QString& path, const std::optional<gateway::Json>& body = {}) const;
};
