#include "sms/screens/outbox/SentTab.h"

#include "sms/records/Projehsms.h"
#include "sms/screens/SmsBatch.h"

SentTab::SentTab(Form* form) : OutboxTab(form, smsqueue::Stage::Sent, "Sent") {}

ui::Item SentTab::content()
{
    return layOut({
        addBatch({.action = {"aCheckState", "بررسی وضعیت ارسال", {}, "view-refresh"},
                  .step = [](const db::Row& row) { return Tprojehsms::checksms(row.number("SMSId")).has_value(); },
                  .done = "وضعیت پیامک های انتخابی بررسی و بروز شد",
                  .keepsTicks = true,
                  .after =
                      [](const Batch::Counts& counts) {
                          if (counts.refused > 0)
                              warn(QString("وضعیت %1 پیامک از سامانه به دست نیامد.").arg(counts.refused));
                      }}),
        addBatch(
            {.action = {"aResend", "ارسال مجدد", {}, "mail-send"},
             .step = [](const db::Row& row) { return Tprojehsms::resend(row.number("SMSId")) == SmsResult::Sent; },
             .after = [](const Batch::Counts& counts) { reportSent(counts.done, counts.refused + counts.failed); }}),
    });
}
