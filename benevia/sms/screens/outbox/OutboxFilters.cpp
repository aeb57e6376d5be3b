#include "sms/screens/outbox/OutboxFilters.h"

#include "core/VRVar.h"
#include "frame/records/Users.h"
#include "sms/screens/LinePanel.h"
#include "sms/screens/SmsColumns.h"
#include "ui/patterns/Filters.h"

namespace {

/// The time is compared as far as it was typed, so "up to 10:30" takes in the whole minute.
void addTimeLimit(Form& form, Filters& filters, const QString& name, const QString& caption, const QString& relation)
{
    Field& time = form.add<ExactTimeField>(name + "Edit", {}, {.stored = false});
    filters.custom(name, caption, {&time}, [&time, relation] {
        return Sql(QString("SUBSTR(SMSSend.Time, 1, %1) %2 ?").arg(time.text().size()).arg(relation), time.text());
    });
}

Choices userNames()
{
    return Sql("SELECT FullName FROM (?) AS Named ORDER BY ?", users::names(), alphabetical("FullName"));
}

Choices states()
{
    std::vector<Choice> choices;
    for (const char* state : {"در انتظار تایید ارسال", "پیام یافت نشد", "بدون وضعیت", "رسیده به گوشی", "نرسیده به گوشی",
                              "ارسال نشده به مخابرات", "ارسال شده به مخابرات", "لیست سیاه مخابرات"})
        choices.push_back({state, state});
    return choices;
}

} // namespace

void addOutboxFilters(Form& form, Filters& filters)
{
    filters.equal("Date", "تاریخ ارسال :", "SMSSend.Date", Typed::Date).startsAt(TodaySolarDate).ticked();
    addTimeLimit(form, filters, "FromTime", "از زمان ارسال :", ">=");
    addTimeLimit(form, filters, "ToTime", "تا زمان ارسال :", "<=");

    Filter& part = filters.lookup("Part", "قسمت :", "PartName",
                                  {{"Person", "مدیریت دهشمندان"},
                                   {"Cash", "قبوض موردی"},
                                   {"Eshterak", "امور مشترکین"},
                                   {"Gholak", "قلک هدایا"},
                                   {"All", "همه قسمت ها"}});
    filters.lookup("Object", "آبجکت :", "ObjectName").follows(part, smsObjectsOf);
    filters.lookup("State", "وضعیت ارسال :", "SMSSend.State", states());

    filters.lookup("RequestUser", "درخواست کننده :", "RequestSendUser", userNames());
    filters.lookup("AllowUser", "تایید کننده :", "AllowSendUser", userNames());
    filters.lookup("Line", "خط ارسال :", "SMSLine", smsLineChoices());
}
