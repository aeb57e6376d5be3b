#include "courida/SmsServer.h"

#include "sms/records/gateways/JsonRequests.h"

#include <QXmlStreamReader>

namespace courida {
namespace {

constexpr auto typesNamespace = "urn:smsserver";

constexpr auto envelope = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
 xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:types="%1">
<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
<service:%2 xmlns:service="%3">%4</service:%2>
</SOAP-ENV:Body>
</SOAP-ENV:Envelope>)";

/// Persian has no place in the message's encoding, so all but plain ASCII travels as character references.
QString escaped(const QString& text)
{
    QString ascii;
    for (const uint code : text.toHtmlEscaped().toUcs4()) {
        if (code >= ' ' && code <= '~')
            ascii += QChar(code);
        else if (code > '~' || QChar::isSpace(code))
            ascii += QString("&#%1;").arg(code);
    }
    return ascii;
}

QString element(const QString& name, const QString& text)
{
    return QString(R"(<%1 xsi:type="xsd:string">%2</%1>)").arg(name, escaped(text));
}

QString element(const QString& name, const StringArray& texts)
{
    QString items;
    for (const QString& text : texts)
        items += element("item", text);
    return QString(R"(<%1 xsi:type="types:ListArray" SOAP-ENC:arrayType="xsd:string[%2]">%3</%1>)")
        .arg(name, QString::number(texts.size()), items);
}

/// The name and the text of each element of the body that holds no others, in their order.
QList<std::pair<QString, QString>> leavesOf(const QByteArray& answer)
{
    QList<std::pair<QString, QString>> leaves;
    std::optional<QString> text;
    bool inBody = false;
    QXmlStreamReader xml(answer);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && inBody)
            text.emplace();
        else if (xml.isStartElement())
            inBody = xml.name() == u"Body";
        else if (xml.isCharacters() && text)
            *text += xml.text();
        else if (xml.isEndElement() && text)
            leaves.emplace_back(xml.name().toString(), std::exchange(text, std::nullopt)->trimmed());
    }
    if (xml.hasError() || !inBody)
        throw gateway::unreadableAnswer();
    return leaves;
}

QStringList textsOf(const QByteArray& answer, const QString& name)
{
    QStringList texts;
    for (const auto& [leaf, text] : leavesOf(answer))
        if (leaf == name)
            texts << text;
    return texts;
}

/// Each of the service's records is an identifier and a state.
template <class Record>
QList<Record> recordsOf(const QByteArray& answer, const QString& idName, const QString& stateName)
{
    const QStringList ids = textsOf(answer, idName);
    QList<Record> records;
    for (const QString& state : textsOf(answer, stateName))
        records << Record{ids.value(records.size()), state};
    return records;
}

} // namespace

sendmultipleresultarray smsserverPortType::SendMultipleSMS(const StringArray& fromNums, const StringArray& toNums,
                                                           const StringArray& messageContents,
                                                           const StringArray& messageTypes, const QString& user,
                                                           const QString& pass) const
{
    const QByteArray answer = call("SendMultipleSMS", {{"fromNums", fromNums},
                                                       {"toNums", toNums},
                                                       {"messageContents", messageContents},
                                                       {"messageTypes", messageTypes},
                                                       {"user", user},
                                                       {"pass", pass}});
    return recordsOf<sendmultipleresult>(answer, "uidmulti", "statemulti");
}

sendresultarray smsserverPortType::SendSMS(const QString& fromNum, const StringArray& toNum,
                                           const QString& messageContent, const QString& messageType,
                                           const QString& user, const QString& pass) const
{
    const QByteArray answer = call("SendSMS", {{"fromNum", fromNum},
                                               {"toNum", toNum},
                                               {"messageContent", messageContent},
                                               {"messageType", messageType},
                                               {"user", user},
                                               {"pass", pass}});
    return recordsOf<sendresult>(answer, "uid", "state");
}

QString smsserverPortType::GetCredit(const QString& user, const QString& pass) const
{
    return leavesOf(call("GetCredit", {{"user", user}, {"pass", pass}})).value(0).second;
}

deliverstatusarray smsserverPortType::GetStatus(const QString& user, const QString& pass,
                                                const StringArray& unique_ids) const
{
    const QByteArray answer = call("GetStatus", {{"user", user}, {"pass", pass}, {"unique_ids", unique_ids}});
    return recordsOf<deliverstatus>(answer, "uidgetstatus", "stategetstatus");
}

QByteArray smsserverPortType::call(const QString& operation, const QList<Parameter>& parameters) const
{
    QString elements;
    for (const Parameter& parameter : parameters)
        elements += std::visit([&](const auto& value) { return element(parameter.name, value); }, parameter.value);
    const QString configured = ini::read(ini::SMSSoapNamespace);
    const QString serviceNamespace = escaped(configured.isEmpty() ? endpoint.host() : configured);

    const http::Response response =
        http::send({.method = "POST",
                    .url = endpoint,
                    .headers = {{"Content-Type", "text/xml; charset=ISO-8859-1"},
                                {"SOAPAction", '"' + operation.toLatin1() + '"'}},
                    .body = QString(envelope).arg(typesNamespace, operation, serviceNamespace, elements).toLatin1()});
    if (const QStringList fault = textsOf(response.body, "faultstring"); !fault.isEmpty())
        throw Failure(fault.first());
    if (!response.isSuccess())
        throw gateway::unreadableAnswer();
    return response.body;
}

smsserverPortType GetSmsServerPort()
{
    return smsserverPortType(
        http::addressOf(ini::read(ini::SMSSoapAddress), "/class/sms/webservice3/server.php", ini::SMSSoapAddress.name));
}

} // namespace courida
