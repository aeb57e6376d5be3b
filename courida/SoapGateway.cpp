#include "courida/SoapGateway.h"

#include "core/SettingIni.h"
#include "core/SolarUtl.h"
#include "courida/SmsServer.h"
#include "sms/records/Sms.h"
#include "sms/records/gateways/RestfulGateway.h"

namespace courida {
namespace {

constexpr auto ordinaryMessage = "0";

QString statusText(const QString& code, const QString& otherwise)
{
    static const QMap<QString, QString> texts{
        {"1", "در حال ارسال"},
        {"2", "مشکل مخابراتی"},
        {"3", "رسیده به مخابرات"},
        {"4", "رسیده به گوشی"},
        {"5", "نرسیده به گوشی"},
        {"6", "برگشتی"},
        {"E8", "شناسه وجود ندارد"},
        {"E11", "نام کاربری یا رمز عبور اشتباه می باشد"},
        {"E61", "بیشتر از ظرفیت 60 عدد در یک بسته ارسال نموده اید"},
        {"E7", "مشکلی با شماره فرستنده وجود دارد"},
    };
    return texts.value(code, otherwise);
}

SmsReference referenceOf(const QString& uid, const QString& state)
{
    if (state == "1" || state == "3" || state == "4")
        return uid;
    // A number too long for a status is the reference itself.
    return state.size() > 2 && IsDigitsOnly(state) ? SmsReference(state) : std::nullopt;
}

/// One for each result. Unless some message was accepted, the first status is the reason for a `Refusal`.
template <class Result>
std::vector<SmsReference> referencesOf(const QList<Result>& results)
{
    if (results.isEmpty())
        throw gateway::unreadableAnswer();
    std::vector<SmsReference> references;
    for (const auto& [uid, state] : results)
        references.push_back(referenceOf(uid, state));
    if (std::ranges::none_of(references, &SmsReference::has_value)) {
        const auto& [uid, state] = results.first();
        throw Refusal(statusText(state, state));
    }
    return references;
}

class SoapGateway : public SmsGateway {
public:
    using SmsGateway::SmsGateway;

    void checkSchedule(const SmsSchedule& schedule) override
    {
        if (schedule.year != 0 && schedule.month != 0 && schedule.day != 0)
            throw Refusal("امکان ارسال پیامک در زمان آینده فعلا وجود ندارد");
    }

    std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList& girandeh) override
    {
        return referencesOf(server.SendSMS(sender(), girandeh, matn, ordinaryMessage, user(), pass()));
    }

    std::vector<SmsReference> sendSms_ManyToMany(const std::vector<OutgoingSms>& messages) override
    {
        QStringList NumberList, GirandehList, MatnList, FlashList;
        for (const auto& [Girandeh, Matn] : messages) {
            NumberList << sender();
            GirandehList << Girandeh;
            MatnList << Matn;
            FlashList << ordinaryMessage;
        }
        return referencesOf(server.SendMultipleSMS(NumberList, GirandehList, MatnList, FlashList, user(), pass()));
    }

    QString getStatus(const QString& uniqueID) override
    {
        return statusText(server.GetStatus(user(), pass(), {uniqueID}).value(0).stategetstatus, "نامشخص");
    }

    QString getCredit() override { return server.GetCredit(user(), pass()); }

private:
    QString sender() const { return QString::number(line().SmsLineNumber); }
    const QString& user() const { return line().SmsLineUser; }
    const QString& pass() const { return line().SmsLinePassword; }

    const smsserverPortType server = GetSmsServerPort();
};

} // namespace

std::unique_ptr<SmsGateway> gatewayOf(const SmsLine& line)
{
    // Without a SOAP service, a line goes through the address that Benevia sends it through.
    if (line.SmsLineProvider == TSamaneh::SMSMelli && !ini::read(ini::SMSSoapAddress).trimmed().isEmpty())
        return std::make_unique<SoapGateway>(line);
    return Tsms::standardGateway(line);
}

} // namespace courida
