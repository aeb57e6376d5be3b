#pragma once

#include "sms/records/SmsTypes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// One provider's protocol, for the account of one line. Where the provider says no it throws a `Refusal` with the
/// reason; where there is no readable answer, a `Failure`.
class SmsGateway {
public:
    explicit SmsGateway(SmsLine line) : line_(std::move(line)) {}
    virtual ~SmsGateway() = default;

    /// The references of the accepted messages.
    virtual std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList& girandeh) = 0;
    /// One reference for each message, in their order.
    virtual std::vector<SmsReference> sendSms_ManyToMany(const std::vector<OutgoingSms>& messages) = 0;
    /// The delivery state, as a text for the user.
    virtual QString getStatus(const QString& uniqueID) = 0;
    virtual QString getCredit() = 0;

    /// A gateway that must not take a message meant for later refuses it here.
    virtual void checkSchedule(const SmsSchedule&) {}

protected:
    const SmsLine& line() const { return line_; }

private:
    SmsLine line_;
};

/// Chooses the client of a line; null for a provider that has none.
using SmsGatewayFactory = std::function<std::unique_ptr<SmsGateway>(const SmsLine&)>;
