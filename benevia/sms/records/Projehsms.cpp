#include "sms/records/Projehsms.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "sms/records/Placeholders.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsQueue.h"

namespace {

std::optional<QString> GetPersonMobile(Id PersonId)
{
    return Tprojehsms::checkmobile(
        db::queryValue(Sql("SELECT Mobile FROM Person WHERE PersonId = ?", PersonId)).text());
}

} // namespace

void raiseSmsEvent(const QString& event, Id ObjectId)
{
    Transaction::whenCommitted([=] { Tprojehsms::sendsmsAuto(event, ObjectId, true, false, DirectSMSAutoSend); });
}

std::optional<Id> Tprojehsms::Requestsms(const QString& text, const SmsTopic& topic, Id ObjectId, Id Line,
                                         const SmsSchedule& schedule)
{
    const Id PersonId = donorBehind(topic.ObjectName, ObjectId);
    const std::optional<QString> mobile = GetPersonMobile(PersonId);
    if (!mobile)
        return std::nullopt;
    const std::optional<QString> filled = FillSMSFields(text, topic, PersonId, ObjectId);
    if (!filled)
        return std::nullopt;
    return smsqueue::add({{*mobile, *filled}, Line, PersonId, topic, ObjectId, schedule});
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
    const db::Row row = db::find("SMSAuto", "Name", event);
    if (!row || !(templateactive || row.flag("Active")))
        return SmsResult::Skipped;
    if (!AutoSend && !confirm("آیا پیامک اتوماتیک ارسال شود؟", VRMsgType::Information))
        return SmsResult::Skipped;

    const Id line = row.number("SMSLine");
    const std::optional<Id> SMSId =
        Requestsms(row.text("Message"), {row.text("PartName"), row.text("ObjectName")}, ObjectId, line);
    if (!SMSId)
        return SmsResult::Faulty;

    if (isGsmLine(line)) {
        if (checkDirectSendSecurity(line))
            smsqueue::approve(*SMSId);
        return SmsResult::Queued;
    }
    return DirectSend ? Tprojehsms::DirectSend(*SMSId) : SmsResult::Queued;
}

std::optional<Id> Tprojehsms::requestTest(const QString& mobile, const QString& text, Id Line)
{
    const std::optional<Id> SMSId = smsqueue::add({{mobile, text}, Line});
    if (SMSId)
        smsqueue::approve(*SMSId);
    return SMSId;
}

std::optional<QString> Tprojehsms::checkmobile(const QString& mobile)
{
    if (mobile != mobile.trimmed() || !IsDigitsOnly(mobile) || (mobile.size() != 10 && mobile.size() != 11))
        return std::nullopt;
    return mobile.rightJustified(11, '0');
}
