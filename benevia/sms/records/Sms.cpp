#include "sms/records/Sms.h"

#include "core/ErrorLog.h"
#include "core/Http.h"
#include "sms/records/Text.h"
#include "sms/records/gateways/JsonRequests.h"
#include "sms/records/gateways/Pishgamanrayan.h"
#include "sms/records/gateways/RestfulGateway.h"

namespace {

SmsGatewayFactory gatewayOf = Tsms::standardGateway;

/// A provider may accept a request and still answer "error" for single messages of it.
std::vector<SmsReference> withoutErrors(std::vector<SmsReference> references)
{
    for (SmsReference& reference : references)
        if (reference && Ttext::CheckTextInStr("error", *reference))
            reference.reset();
    return references;
}

} // namespace

std::unique_ptr<SmsGateway> Tsms::standardGateway(const SmsLine& line)
{
    switch (line.SmsLineProvider) {
    case TSamaneh::SMSMelli:
        return std::make_unique<TpayamakBartar>(line);
    case TSamaneh::SMSHooshmand:
        return std::make_unique<TsmsHooshmand>(line);
    case TSamaneh::PishgamRayan:
        return std::make_unique<Tpishgamanrayan>(line);
    case TSamaneh::ArdinData:
        break;
    }
    return nullptr;
}

SmsGatewayFactory Tsms::install(SmsGatewayFactory factory)
{
    return std::exchange(gatewayOf, std::move(factory));
}

Tsms::Tsms(const SmsLine& line) : line_(line) {}

SmsReference Tsms::Send(const OutgoingSms& message, const SmsSchedule& schedule, bool ShowError)
{
    const std::vector<SmsReference> references = dispatch(
        1,
        [&](SmsGateway& gateway) {
            gateway.checkSchedule(schedule);
            return gateway.sendSms_OneToMany(message.Matn, {message.Girandeh});
        },
        ShowError);
    return references.empty() ? SmsReference() : references.front();
}

std::vector<SmsReference> Tsms::SendListToList(const std::vector<OutgoingSms>& messages)
{
    return dispatch(messages.size(), [&](SmsGateway& gateway) { return gateway.sendSms_ManyToMany(messages); });
}

std::vector<SmsReference> Tsms::SendtoList(const QStringList& GirandehList, const QString& Matn)
{
    return dispatch(GirandehList.size(),
                    [&](SmsGateway& gateway) { return gateway.sendSms_OneToMany(Matn, GirandehList); });
}

std::vector<SmsReference> Tsms::dispatch(size_t count, const Sending& send, bool showFailure)
{
    std::vector<SmsReference> references;
    attempt(
        [&](SmsGateway& gateway) {
            std::vector<SmsReference> answer = send(gateway);
            if (answer.size() != count)
                throw gateway::unreadableAnswer(); // it accepted, but says nothing of some of them
            references = withoutErrors(std::move(answer));
        },
        showFailure);
    return references;
}

QString Tsms::CheckState(Id reference)
{
    QString state;
    attempt([&](SmsGateway& gateway) {
        try {
            state = gateway.getStatus(QString::number(reference));
        } catch (const Refusal& refusal) {
            state = withoutCredentials(refusal.text());
        }
    });
    return state;
}

QStringList Tsms::CheckStateList(const std::vector<Id>& references)
{
    QStringList states;
    for (const Id reference : references)
        states << CheckState(reference);
    return states;
}

std::optional<QString> Tsms::CheckMojody()
{
    QString credit;
    attempt([&](SmsGateway& gateway) { credit = gateway.getCredit(); }, false);
    return credit.isEmpty() ? std::nullopt : std::optional(credit);
}

void Tsms::attempt(const std::function<void(SmsGateway&)>& request, bool showFailure)
{
    try {
        const std::unique_ptr<SmsGateway> gateway = gatewayOf(line_);
        if (!gateway)
            throw http::Unreached("این برنامه با سامانه پیامک این خط کار نمی کند.");
        request(*gateway);
    } catch (const Refusal& refusal) {
        if (!refusal.text().isEmpty())
            run_.complain(withoutCredentials(refusal.text()));
    } catch (const Failure& failure) {
        mayHaveSent_ = mayHaveSent_ || !dynamic_cast<const http::Unreached*>(&failure);
        const Failure harmless(withoutCredentials(failure.text()));
        TLib::ErrorRecorder(harmless);
        if (showFailure)
            run_.complain(harmless.text());
    }
}

/// A provider may quote the request that it refuses.
QString Tsms::withoutCredentials(QString text) const
{
    const QString& secret = line_.SmsLineProvider == TSamaneh::PishgamRayan ? line_.SmsLineUser : line_.SmsLinePassword;
    return secret.isEmpty() ? text : text.replace(secret, "***");
}
