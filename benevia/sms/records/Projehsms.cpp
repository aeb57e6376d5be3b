#include "sms/records/Projehsms.h"

#include "core/Errand.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsQueue.h"

namespace {

/// The message of an automatic event, queued inside the operation that raised it.
struct QueuedEvent {
    SmsResult result = SmsResult::Skipped;
    std::optional<Id> SMSId; ///< Of a row that this program may send.
};

/// Queues an event's message in the open operation, or in one of its own: the row is there exactly when what it
/// tells of is. A GSM line's row is only approved, by a user who may send on it.
QueuedEvent queueEvent(const QString& event, Id ObjectId, bool templateactive)
{
    const db::Row row = db::queryRow(Sql("SELECT SMSAuto.*, SMSLine.gsm, SMSSecurity.AllowSend FROM SMSAuto "
                                         "LEFT JOIN SMSLine ON SMSLine.SMSLine = SMSAuto.SMSLine "
                                         "LEFT JOIN SMSSecurity ON SMSSecurity.SMSLine = SMSAuto.SMSLine "
                                         "AND SMSSecurity.UserId = ? WHERE SMSAuto.Name = ?",
                                         CurrentUserId, event));
    if (!row || !(templateactive || row.flag("Active")))
        return {};
    const bool gsm = row.flag("gsm");
    const std::optional<Id> SMSId =
        smsqueue::queueFor(row.text("Message"), {row.text("PartName"), row.text("ObjectName")}, ObjectId,
                           {.line = row.number("SMSLine"), .approved = gsm && row.flag("AllowSend")});
    if (!SMSId)
        return {SmsResult::Faulty};
    return {SmsResult::Queued, gsm ? std::nullopt : SMSId};
}

} // namespace

void raiseSmsEvent(const QString& event, Id ObjectId, std::optional<bool> sendAtOnce)
{
    const QueuedEvent queued = queueEvent(event, ObjectId, false);
    // Sent once the clerk has learned of what it tells of, however the provider answers.
    if (queued.SMSId && sendAtOnce.value_or(DirectSMSAutoSend))
        Transaction::whenCommitted(
            [SMSId = *queued.SMSId] { Errand::putOff([SMSId] { Tprojehsms::DirectSend(SMSId); }); });
}

Sql smsEventSwitch(const QString& event)
{
    return Sql("(SELECT Active FROM SMSAuto WHERE Name = ?) AS SmsEventOn", event);
}

Sql smsEventIsOff(const QString& event)
{
    return Sql("NOT EXISTS (SELECT 1 FROM SMSAuto WHERE Name = ? AND Active <> 0)", event);
}

void raiseSmsEvent(const QString& event, Id ObjectId, const db::Row& broughtSwitch)
{
    if (broughtSwitch.flag("SmsEventOn"))
        raiseSmsEvent(event, ObjectId);
}

std::optional<Id> Tprojehsms::Requestsms(const QString& text, const SmsTopic& topic, Id ObjectId, Id Line,
                                         const SmsSchedule& schedule)
{
    return smsqueue::queueFor(text, topic, ObjectId, {.line = Line, .schedule = schedule});
}

SmsResult Tprojehsms::sendsms(const QString& text, const SmsTopic& topic, Id ObjectId, Id Line,
                              const SmsSchedule& schedule)
{
    const std::optional<Id> SMSId = Requestsms(text, topic, ObjectId, Line, schedule);
    return SMSId ? DirectSend(*SMSId) : SmsResult::Faulty;
}

SmsResult Tprojehsms::sendsmsAuto(const QString& event, Id ObjectId, bool AutoSend, bool templateactive,
                                  bool DirectSend)
{
    if (!AutoSend) {
        const db::Row row = db::find("SMSAuto", "Name", event);
        if (!row || !(templateactive || row.flag("Active")))
            return SmsResult::Skipped;
        if (!confirm("آیا پیامک اتوماتیک ارسال شود؟", VRMsgType::Information))
            return SmsResult::Skipped;
    }
    const QueuedEvent queued = queueEvent(event, ObjectId, templateactive);
    if (queued.SMSId && DirectSend)
        return Tprojehsms::DirectSend(*queued.SMSId);
    return queued.result;
}

std::optional<Id> Tprojehsms::requestTest(const QString& mobile, const QString& text, Id Line)
{
    return smsqueue::add({.sms = {mobile, text}, .line = Line, .approved = true});
}

std::optional<QString> Tprojehsms::checkmobile(const QString& mobile)
{
    if (mobile != mobile.trimmed() || !IsDigitsOnly(mobile) || (mobile.size() != 10 && mobile.size() != 11))
        return std::nullopt;
    return mobile.rightJustified(11, '0');
}
