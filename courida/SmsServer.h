#pragma once

#include <QStringList>
#include <QUrl>

#include <variant>

namespace courida {

using StringArray = QStringList;

struct sendresult {
    QString uid;
    QString state;
};

struct sendmultipleresult {
    QString uidmulti;
    QString statemulti;
};

struct deliverstatus {
    QString uidgetstatus;
    QString stategetstatus;
};

using sendresultarray = QList<sendresult>;
using sendmultipleresultarray = QList<sendmultipleresult>;
using deliverstatusarray = QList<deliverstatus>;

/// The proxy of provider 0's SOAP 1.1 service, under the service's own names. A fault, and an answer that cannot be
/// read, throw a `Failure`.
class smsserverPortType {
public:
    explicit smsserverPortType(QUrl endpoint) : endpoint(std::move(endpoint)) {}

    sendmultipleresultarray SendMultipleSMS(const StringArray& fromNums, const StringArray& toNums,
                                            const StringArray& messageContents, const StringArray& messageTypes,
                                            const QString& user, const QString& pass) const;
    sendresultarray SendSMS(const QString& fromNum, const StringArray& toNum, const QString& messageContent,
                            const QString& messageType, const QString& user, const QString& pass) const;
    QString GetCredit(const QString& user, const QString& pass) const;
    deliverstatusarray GetStatus(const QString& user, const QString& pass, const StringArray& unique_ids) const;

    struct Parameter {
        QString name;
        std::variant<QString, StringArray> value;
    };

private:
    QByteArray call(const QString& operation, const QList<Parameter>& parameters) const;

    QUrl endpoint;
};

/// The proxy for the host of the setting `SoapAddress`.
smsserverPortType GetSmsServerPort();

} // namespace courida
