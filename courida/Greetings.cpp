#include "courida/Greetings.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "courida/SoapGateway.h"
#include "db/Database.h"
#include "db/admin/Administration.h"
#include "sms/records/Projehsms.h"
#include "sms/records/Sms.h"

#include <QScopeGuard>

namespace courida {
namespace {

/// Whether the greeting was queued. What goes wrong for one donor does not keep the next from being greeted.
bool greet(Id PersonId, const QString& greeting, Id line)
{
    std::optional<Id> SMSId;
    try {
        SMSId = Tprojehsms::Requestsms(greeting, AnyDonor, PersonId, line);
        if (SMSId)
            Tprojehsms::DirectSend(*SMSId);
    } catch (const std::exception& error) {
        showError(error.what());
    }
    return SMSId.has_value();
}

void appendToLog(const Greetings& greetings)
{
    const QStringList lines = QStringList{TodaySolarDate, currentTimeText()} << greetings.summary() << QString(52, '-');
    TLib::SaveUTF8File(programPath("Courida.log"), lines.join("\r\n") + "\r\n", FileAccess::OwnerOnly);
}

} // namespace

QStringList Greetings::summary() const
{
    return {"تعداد پیامک های ارسال شده : " + QString::number(queued),
            "تعداد پیامک های دارای مشکل : " + QString::number(failed)};
}

void ConnectDatabase()
{
    CurrentBranchId = 1;
    CurrentUserId = 1;
    db::use(db::Administration::of()->connect());
}

std::optional<Greetings> greetTodaysDonors(const BirthdayFilters& filters)
{
    TodaySolarDate = currentSolarDate();
    const std::vector<Id> donors = db::query(birthdayDonors(TodaySolarDate, filters)).numbers("PersonId");
    const std::optional<QString> greeting = birthdayGreeting();
    const Id line = Tprojehsms::firstLine();
    if (donors.empty() || !greeting || line == 0)
        return std::nullopt;

    const auto restoreGateways = qScopeGuard([previous = Tsms::install(gatewayOf)] { Tsms::install(previous); });
    const SmsRun run;
    Greetings greetings;
    for (const Id donor : donors)
        ++(greet(donor, *greeting, line) ? greetings.queued : greetings.failed);
    if (greetings.queued > 0)
        appendToLog(greetings);
    return greetings;
}

} // namespace courida
