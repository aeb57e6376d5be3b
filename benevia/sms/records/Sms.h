#pragma once

#include "sms/records/SmsRun.h"
#include "sms/records/gateways/SmsGateway.h"

/// The dispatcher: hands a request to the gateway of a line's provider, and turns whatever goes wrong into a
/// message and an empty result. Make one for each operation, outside any transaction.
///
/// What a provider's answer means for a message is decided here and nowhere else:
/// - accepted, with a reference or without one (`SmsGateway`): sent;
/// - refused, for the whole request or for the message, or never delivered (`http::Unreached`): not sent, and free to
///   be sent again;
/// - anything else, from a time-out to an answer that cannot be read or that leaves the message out: perhaps sent
///   (`mayHaveSent`), so only a person sends it again.
class Tsms {
public:
    explicit Tsms(const SmsLine& line);

    /// The provider's refusal is always shown; a failure to reach it only with `ShowError`.
    SmsReference Send(const OutgoingSms& message, const SmsSchedule& schedule, bool ShowError);
    /// One reference for each message, or none at all.
    std::vector<SmsReference> SendListToList(const std::vector<OutgoingSms>& messages);
    std::vector<SmsReference> SendtoList(const QStringList& GirandehList, const QString& Matn);

    /// The delivery state, or the provider's reason for not telling; empty when there was no answer.
    QString CheckState(Id reference);
    QStringList CheckStateList(const std::vector<Id>& references);
    /// The account's credit.
    std::optional<QString> CheckMojody();

    /// Whether a request failed after it may have reached the provider, who then may have sent what it had not
    /// yet acknowledged. No provider's protocol lets us ask about a message that it has given no reference for.
    bool mayHaveSent() const { return mayHaveSent_; }

    /// Benevia's choice of clients, which is in use until a program installs another.
    static std::unique_ptr<SmsGateway> standardGateway(const SmsLine& line);
    /// Returns the factory that was in use.
    static SmsGatewayFactory install(SmsGatewayFactory factory);

private:
    using Sending = std::function<std::vector<SmsReference>(SmsGateway&)>;
    /// Sends `count` messages. An answer that does not speak of each of them may have sent any.
    std::vector<SmsReference> dispatch(size_t count, const Sending& send, bool showFailure = true);
    void attempt(const std::function<void(SmsGateway&)>& request, bool showFailure = true);
    QString withoutCredentials(QString text) const;

    SmsLine line_;
    SmsRun run_;
    bool mayHaveSent_ = false;
};
