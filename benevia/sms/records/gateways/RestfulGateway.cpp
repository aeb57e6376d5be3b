#include "sms/records/gateways/RestfulGateway.h"

#include <QJsonArray>

using namespace gateway;

namespace {

constexpr auto countryCode = "+98";

QString memberOf(const QJsonValue& object, const QString& name)
{
    if (object[name].isUndefined())
        throw unreadableAnswer();
    return textOf(object[name]);
}

QStringList elementsOf(const QJsonValue& array)
{
    if (!array.isArray())
        throw unreadableAnswer();
    QStringList texts;
    for (const QJsonValue element : array.toArray())
        texts << textOf(element);
    return texts;
}

/// What an answer calls the messages of a group: the `uniqueID` of each element.
QStringList uniqueIdsIn(const QJsonValue& result)
{
    QStringList references;
    for (const QJsonValue element : result.toArray())
        references << textOf(element["uniqueID"]);
    return references;
}

} // namespace

TpayamakBartar::TpayamakBartar(SmsLine line)
    : RestfulGateway(std::move(line), ini::SMSMelliAddress, "/class/sms/restful/sendSms_ManyToMany_v2.php")
{
}

TsmsHooshmand::TsmsHooshmand(SmsLine line)
    : RestfulGateway(std::move(line), ini::SMSHooshmandAddress, "/class/sms/restful/sendSms_ManyToMany.php")
{
}

RestfulGateway::RestfulGateway(SmsLine line, const ini::Key& address, QString manyToManyPath)
    : SmsGateway(std::move(line)), address_(address), manyToManyPath_(std::move(manyToManyPath))
{
}

std::vector<SmsReference> RestfulGateway::sendSms_OneToMany(const QString& matn, const QStringList& girandeh)
{
    const std::vector<OutgoingSms> messages = sameTextTo(girandeh, matn);
    QStringList recipients;
    for (const OutgoingSms& message : deliverable(messages))
        recipients << countryCode + message.Girandeh;
    const QJsonValue result =
        call("/class/sms/restful/sendSms_OneToMany.php", {{"from", sender()}, {"to", recipients}, {"msg", matn}});
    return dealOut(result.isArray() ? elementsOf(result) : QStringList(), messages);
}

std::vector<SmsReference> RestfulGateway::sendSms_ManyToMany(const std::vector<OutgoingSms>& messages)
{
    std::vector<Json> content;
    for (const auto& [number, text] : deliverable(messages))
        content.push_back(Json::object({{"to", countryCode + number}, {"msg", text}}));
    const QJsonValue result = call(manyToManyPath_, {{"from", sender()}, {"content", Json::array(content)}});
    return dealOut(uniqueIdsIn(result), messages);
}

QString RestfulGateway::getStatus(const QString& uniqueID)
{
    return "وضعیت : " + memberOf(call("/class/sms/restful/getStatus.php", {{"uniqueID", uniqueID}}), "status");
}

QString RestfulGateway::getCredit()
{
    return memberOf(call("/class/sms/restful/getData.php"), "credit");
}

QStringList RestfulGateway::getMessages()
{
    return elementsOf(call("/class/sms/restful/getMessages.php"));
}

QJsonValue RestfulGateway::call(const QString& path, const Json::Members& members) const
{
    Json::Members body{{"uname", line().SmsLineUser}, {"pass", line().SmsLinePassword}};
    body.insert(body.end(), members.begin(), members.end());

    const QJsonValue answer = answerTo(request(address_, path, Json::object(body)));
    const QString result = textOf(answer["result"]);
    if (memberOf(answer, "errCode") != "0")
        throw Refusal(result);
    return parse(result.toUtf8());
}

QString RestfulGateway::sender() const
{
    return countryCode + QString::number(line().SmsLineNumber);
}
