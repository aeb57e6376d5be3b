#include "sms/SmsFixture.h"

#include "core/Http.h"
#include "core/SettingIni.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsQueue.h"

#include <QJsonDocument>

namespace {

const auto usualPatience = http::patience;

} // namespace

SmsOffice::SmsOffice()
{
    ini::write({{ini::SMSMelliAddress, provider.address()},
                {ini::SMSHooshmandAddress, provider.address() + "/"},
                {ini::PishgamRayanAddress, provider.address()},
                {ini::Online, "True"}});
    db::execute("INSERT INTO Users (UserId, UserName, Name, Family) "
                "VALUES (1, 'admin', 'مدير', 'سيستم'), (2, 'sara', 'سارا', 'نوري') ON CONFLICT DO NOTHING");
    db::execute("INSERT INTO Person (PersonId, Name, Family, Mobile) VALUES (101, 'علي', 'رضايي', '09121110001'), "
                "(201, 'مريم', 'احمدي', '9121110002'), (301, 'حسن', 'كريمي', NULL)");
}

SmsOffice::~SmsOffice()
{
    http::patience = usualPatience;
}

void SmsOffice::addLine(const QString& providerName, Id number)
{
    const QString user = usesToken(providerName) ? secret : "charity";
    ASSERT_TRUE(saveSmsLine({number, user, secret, "1000", providerName, true}));
    ASSERT_TRUE(saveSmsPermission({1, number, true}));
}

Id SmsOffice::queue(const QString& mobile, const QString& text, Id onLine)
{
    return smsqueue::add({{mobile, text}, onLine}).value();
}

QStringList SmsOffice::states()
{
    return rows("SELECT Send, RefId, State FROM SMSSend ORDER BY SMSId");
}

QStringList SmsOffice::textsAsked()
{
    QStringList texts;
    for (const HttpServer::Request& request : provider.take())
        texts << QJsonDocument::fromJson(request.body)["msg"].toString();
    return texts;
}
