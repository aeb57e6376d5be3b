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

enum class Greeting { Sent, Failed, Earlier };

/// A run that cannot send, with the counts of what it did.
class GreetingFailure : public Failure {
public:
    explicit GreetingFailure(const QString& text, QStringList counts = {}) : Failure(text), counts(std::move(counts)) {}
    QStringList counts;
};

/// The greeting is queued and the donor remembered for the day in one transaction, so that a second run greets him
/// only if his greeting still waits, and then with the same message. What goes wrong for one donor does not keep the
/// next from being greeted.
Greeting greet(Id PersonId, const QString& greeting, Id line)
{
    std::optional<Id> SMSId;
    bool earlier = false;
    try {
        operation([&] {
            const db::Row remembered =
                db::queryRow(Sql("SELECT BirthdayGreeting.SMSId, SMSSend.Send FROM BirthdayGreeting "
                                 "LEFT JOIN SMSSend ON SMSSend.SMSId = BirthdayGreeting.SMSId "
                                 "WHERE BirthdayGreeting.Date = ? AND BirthdayGreeting.PersonId = ?",
                                 TodaySolarDate, PersonId));
            if ((earlier = bool(remembered))) {
                // Sent, or rejected in the outbox
                if (!remembered.isNull("Send") && !remembered.flag("Send"))
                    SMSId = remembered.number("SMSId");
                return;
            }
            SMSId = Tprojehsms::Requestsms(greeting, AnyDonor, PersonId, line);
            if (SMSId)
                db::insert("BirthdayGreeting", {{"Date", TodaySolarDate}, {"PersonId", PersonId}, {"SMSId", *SMSId}});
        });
        if (earlier && !SMSId)
            return Greeting::Earlier;
        if (SMSId && Tprojehsms::DirectSend(*SMSId) == SmsResult::Sent)
            return Greeting::Sent;
    } catch (const std::exception& error) {
        showError(error.what());
    }
    return Greeting::Failed;
}

void appendToLog(const QStringList& lines)
{
    const QStringList entry = QStringList{TodaySolarDate, currentTimeText()} << lines << QString(52, '-');
    TLib::SaveUTF8File(programPath("Courida.log"), entry.join("\r\n") + "\r\n", FileAccess::OwnerOnly);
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
    db::use(db::Administration::of()->connect());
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
            switch (greet(donor, *greeting, line)) {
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
