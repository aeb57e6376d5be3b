#include "courida/Greetings.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "courida/SoapGateway.h"
#include "db/Database.h"
#include "db/admin/Administration.h"
#include "db/admin/Startup.h"
#include "sms/records/Projehsms.h"
#include "sms/records/Sms.h"

#include <QScopeGuard>

namespace courida {
namespace {

/// A run that cannot send, with the counts of what it did.
class GreetingFailure : public Failure {
public:
    explicit GreetingFailure(const QString& text, QStringList counts = {}) : Failure(text), counts(std::move(counts)) {}
    QStringList counts;
};

void appendToLog(const QStringList& lines)
{
    const QStringList entry = QStringList{TodaySolarDate, currentTimeText()} << lines << QString(52, '-');
    TLib::SaveUTF8File(programPath("Courida.log"), entry.join("\r\n") + "\r\n");
}

/// The line to greet on, which Courida must be able to send through.
Id greetingLine()
{
    const Id line = Tprojehsms::firstLine();
    const std::optional<SmsLine> account = Tprojehsms::GetSetting(line);
    if (line == 0 || !account)
        throw GreetingFailure("خط فعالی برای ارسال پیامک تعریف نشده است: ارسال پیامک > تنظیمات خطوط پیامک");
    if (!gatewayOf(*account))
        throw GreetingFailure("برنامه تبریک تولد با سامانه پیامک خط " + QString::number(line) + " کار نمی کند.");
    return line;
}

} // namespace

QStringList Greetings::summary() const
{
    return {"تعداد پیامک های ارسال شده : " + QString::number(sent),
            "تعداد پیامک های دارای مشکل : " + QString::number(failed)};
}

void ConnectDatabase()
{
    CurrentBranchId = 1;
    CurrentUserId = 1;
    auto connection = db::Administration::of()->connect();
    try {
        db::useOwnDatabase(std::move(connection));
    } catch (const Failure& refusal) {
        appendToLog({refusal.text()});
        throw;
    }
}

std::optional<Greetings> greetTodaysDonors(const BirthdayFilters& filters)
{
    TodaySolarDate = currentSolarDate();
    const std::vector<Id> donors = db::query(birthdayDonors(TodaySolarDate, filters)).numbers("PersonId");
    if (donors.empty())
        return std::nullopt;

    const auto restoreGateways = qScopeGuard([previous = Tsms::install(gatewayOf)] { Tsms::install(previous); });
    const SmsRun run;
    try {
        const std::optional<QString> greeting = birthdayGreeting();
        if (!greeting)
            throw GreetingFailure("متن تبریک تولد تعریف نشده است: ارسال پیامک > تنظیمات اولیه > متن تبریک تولد");
        const Id line = greetingLine();

        Greetings greetings;
        for (const Id donor : donors) {
            switch (greetOnBirthday(donor, TodaySolarDate, *greeting, line)) {
            case Greeting::Sent:
                ++greetings.sent;
                break;
            case Greeting::Failed:
                ++greetings.failed;
                break;
            case Greeting::Earlier:
                break;
            }
        }
        if (greetings.sent == 0 && greetings.failed == 0)
            return std::nullopt; // greeted by an earlier run
        if (greetings.sent == 0)
            throw GreetingFailure("هیچ یک از پیامک های تبریک تولد ارسال نشد. علت آن در Error.log آمده است.",
                                  greetings.summary());
        appendToLog(greetings.summary());
        return greetings;
    } catch (const GreetingFailure& failure) {
        appendToLog(QStringList(failure.counts) << failure.text());
        throw;
    } catch (const Failure& failure) {
        appendToLog({failure.text()});
        throw;
    }
}

} // namespace courida
