#pragma once

#include "sms/records/SmsTypes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// Stands for the reference of a message that the provider accepted without one of its own.
inline constexpr Id SharedSmsReference = 13;

/// One provider's protocol, for the account of one line. Where the provider says no it throws a `Refusal` with the
/// reason; where there is no readable answer, a `Failure`. `Tsms` decides what either means for the messages.
class SmsGateway {
public:
    explicit SmsGateway(SmsLine line) : line_(std::move(line)) {}
    virtual ~SmsGateway() = default;

    /// Both sends answer one reference for each recipient or message, in their order: the provider's name for an
    /// accepted one, or `SharedSmsReference` (or an empty one) where it gave none, and nothing for one left out of the
    /// request or refused on its own.
    virtual std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList& girandeh) = 0;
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
