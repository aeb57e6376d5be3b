#include "sms/records/Projehsms.h"

#include "core/ErrorLog.h"
#include "core/Http.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "sms/records/Sms.h"
#include "sms/records/SmsQueue.h"
#include "sms/records/gateways/RestfulGateway.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>

using smsqueue::Stage;

namespace {

constexpr int messagesPerTick = 21;

OutgoingSms messageOf(const db::Row& row)
{
    return {row.text("Mobile"), row.text("Message")};
}

SmsSchedule scheduleOf(const db::Row& row)
{
    return {int(row.number("SendYear")), int(row.number("SendMonth")), int(row.number("SendDay")),
            int(row.number("SendHour")), int(row.number("SendMinutes"))};
}

/// Claims the rows, lets `send` hand them to the provider, and settles them; answers how many it accepted. Nothing is
/// shown in between, since a message that waited for the user would keep them claimed, and another computer's outbox
/// shows a claimed row as one that may have gone out: what the dispatcher has to say comes once they are settled.
int sendClaimed(const std::vector<Id>& SMSIds, Stage stage, const SmsLine& account,
                const std::function<std::vector<SmsReference>(Tsms&, const std::vector<db::Row>&)>& send)
{
    const HeldPrompts untilSettled;
    const std::vector<db::Row> claimed = smsqueue::claim(SMSIds, stage);
    if (claimed.empty())
        return 0;
    Tsms dispatcher(account);
    const std::vector<SmsReference> references = send(dispatcher, claimed);
    return smsqueue::settle(claimed, references, account.SmsLineNumber, dispatcher.mayHaveSent());
}

SmsResult sendOne(Id SMSId, Stage stage, Id line, bool showError)
{
    const db::Row row = db::find("SMSSend", "SMSId", SMSId);
    if (!row)
        return SmsResult::Failed;
    if (line == DefaultSmsLine)
        line = row.number("SMSLine");
    if (line == DefaultSmsLine)
        line = Tprojehsms::firstLine();

    if (!Tprojehsms::checkDirectSendSecurity(line))
        return SmsResult::Queued;
    const std::optional<SmsLine> account = Tprojehsms::GetSetting(line);
    if (!account)
        return SmsResult::Failed;
    const auto sendRow = [&](Tsms& dispatcher, const std::vector<db::Row>&) {
        return std::vector{dispatcher.Send(messageOf(row), scheduleOf(row), showError)};
    };
    return sendClaimed({SMSId}, stage, *account, sendRow) > 0 ? SmsResult::Sent : SmsResult::Failed;
}

/// Today's rows, and those of the working date, which a run that has passed midnight still gives what it queues.
/// Rows that this user's timer cannot send take no place in the tick, nor do those of a GSM line, which go out by
/// other means. Nor does a row that was claimed and never settled: it may have gone out, so only a person sends it
/// again.
db::Table dueForTimer()
{
    return db::query(Sql("SELECT SMSId FROM SMSSend WHERE Send = ? AND Date IN (?, ?) AND ClaimedAt IS NULL "
                         "AND SMSLine <> ? "
                         "AND SMSLine IN (SELECT SMSLine FROM SMSSecurity WHERE UserId = ? AND AllowSend = 1) "
                         "AND SMSLine NOT IN (SELECT SMSLine FROM SMSLine WHERE gsm = 1) "
                         "ORDER BY Date DESC, Time DESC, SMSId DESC LIMIT ?",
                         Stage::Waiting, currentSolarDate(), TodaySolarDate, DefaultSmsLine, CurrentUserId,
                         messagesPerTick));
}

} // namespace

SmsResult Tprojehsms::DirectSend(Id SMSId, Id Line, bool ShowError)
{
    return sendOne(SMSId, Stage::Waiting, Line, ShowError);
}

SmsResult Tprojehsms::resend(Id SMSId)
{
    return sendOne(SMSId, Stage::Sent, DefaultSmsLine, true);
}

int Tprojehsms::SendGroupSMS(const std::vector<Id>& SMSIdList, Id Line)
{
    const std::optional<SmsLine> account = checkDirectSendSecurity(Line) ? GetSetting(Line) : std::nullopt;
    if (!account)
        return 0;
    return sendClaimed(SMSIdList, Stage::Waiting, *account, [](Tsms& dispatcher, const std::vector<db::Row>& claimed) {
        std::vector<OutgoingSms> messages;
        std::ranges::transform(claimed, std::back_inserter(messages), messageOf);
        return dispatcher.SendListToList(messages);
    });
}

bool Tprojehsms::sendUnsent()
{
    if (SmsRun::isUnderWay())
        return true;
    try {
        const SmsRun run;
        if (!db::connection().handle().isOpen())
            db::connection().reconnect();
        if (db::connection().inTransaction())
            return true;
        // A provider that does not answer would hold the clerk's window for one time-out after the other.
        const QDeadlineTimer turn(http::patience / 2);
        for (const Id SMSId : dueForTimer().numbers("SMSId"))
            if (DirectSend(SMSId, DefaultSmsLine, false) == SmsResult::Failed && turn.hasExpired())
                break;
        return true;
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
        return false;
    }
}

std::optional<QString> Tprojehsms::checksms(Id SMSId)
{
    const db::Row row = db::find("SMSSend", "SMSId", SMSId);
    if (row.isNull("RefId") || row.number("RefId") == SharedSmsReference)
        return std::nullopt;
    const std::optional<SmsLine> account = GetSetting(row.number("SMSLine"));
    const QString state = account ? Tsms(*account).CheckState(row.number("RefId")) : QString();
    if (state.isEmpty())
        return std::nullopt;
    db::update("SMSSend", {{"State", state}}, equals("SMSId", SMSId));
    return state;
}

std::optional<QString> Tprojehsms::checkmojody(Id Line)
{
    return checkmojody(GetSetting(Line));
}

std::optional<QString> Tprojehsms::checkmojody(const std::optional<SmsLine>& account)
{
    return account ? Tsms(*account).CheckMojody() : std::nullopt;
}
