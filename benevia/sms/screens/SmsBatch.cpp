#include "sms/screens/SmsBatch.h"

#include "sms/records/Projehsms.h"
#include "sms/screens/SmsMessage.h"
#include "ui/Screens.h"

namespace {

void reportCounts(const QString& heading, int count, int faulty)
{
    inform(heading + QString::number(count) + "\nتعداد پیامک های دارای اشکال : " + QString::number(faulty));
}

void reportQueued(const Batch::Counts& counts)
{
    const int faulty = counts.refused + counts.failed;
    if (counts.done + faulty == 0)
        return;
    if (counts.done == 0)
        return reportSent(0, faulty);
    reportCounts("تعداد پیامک های نیازمند تایید : ", counts.done, faulty);
    inform("برای ارسال پیامک های ساخته شده لازم است از منوی ارسال پیامک منوی پیامک های ارسالی اقدام نمایید");
}

} // namespace

Batch smsBatch(const SmsTopic& topic, const QString& actionName)
{
    const auto compose = [topic] {
        return requireSmsLine() ? TLib::ShowDialog<TSMSMessageForm>({topic.PartName, topic.ObjectName}) : std::nullopt;
    };
    const auto queue = [topic](const db::Row& row, const TSMSMessageForm::Result& message) {
        return Tprojehsms::Requestsms(message.SmsMessageText, topic, row.number(topic.ObjectName + "Id")).has_value();
    };
    return {.action = {.name = actionName, .caption = "ارسال پیامک", .icon = "mail-send"},
            .prepare = picking(compose, queue),
            .question = {},
            .rereads = false,
            .after = reportQueued};
}

bool requireSmsLine()
{
    const bool allowed = Tprojehsms::checkLinesSecurity();
    if (!allowed)
        warn("امکان ارسال پیامک برای شما وجود ندارد");
    return allowed;
}

void reportSent(int sent, int faulty)
{
    reportCounts("تعداد پیامک های ارسال شده : ", sent, faulty);
}
