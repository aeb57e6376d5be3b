#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/People.h"
#include "demo/Rows.h"

namespace demo {
namespace {

const QString queued = "بدون وضعیت";
const QString sent = "ارسال شده به مخابرات";
const QString delivered = "رسیده به گوشی";
/// Handed to the provider, whose answer was lost.
const QString unconfirmed = "در انتظار تایید ارسال";

struct Message {
    Id donor;
    int age;
    QString state;
    const char* part;
    const char* object;
    Id objectId;
    const char* text;
};

const std::vector<Message> messages = {
    {101, 8, delivered, "Cash", "Cash", 301, "کمک شما بابت هزینه درمان دریافت شد. قبول باشد."},
    {101, 0, sent, "All", "Person", 101, "زادروزتان خجسته باد."},
    {201, 0, sent, "Cash", "Cash", 401, "کمک شما بابت صدقه دریافت شد. قبول باشد."},
    {401, 0, delivered, "Cash", "Cash", 501, "کمک شما بابت هزینه درمان دریافت شد. قبول باشد."},
    {101, 0, queued, "Gholak", "GholakPerson", 101, "قلک شما تخلیه شد و به زودی شمارش می شود."},
    {201, 0, queued, "Eshterak", "Eshterak", 2, "مامور ما این هفته به شما مراجعه می کند."},
    {501, 0, queued, "Person", "Person", 501, "شما را به جشن نیکوکاری دعوت می کنیم."},
    {901, 1, queued, "Person", "Person", 901, "شما را به جشن نیکوکاری دعوت می کنیم."},
    {401, 0, unconfirmed, "Cash", "Cash", 501, "رسید کمک شما صادر شد."},
};

/// A queued message has line 0, so that it waits for approval and no timer sends it. An unconfirmed one is claimed
/// since it was sent.
void insertMessage(const Message& message, int n)
{
    const Donor recipient = donor(message.donor);
    const QString date = daysAgo(message.age);
    const QString time = QTime(8, 0).addSecs(n * 13 * 60).toString("hh:mm:ss");
    const bool unsettled = message.state == unconfirmed, waits = message.state == queued || unsettled;
    db::insert(
        "SMSSend",
        {{"SMSId", branchKey(n)},
         {"BranchId", 1},
         {"PersonId", recipient.id},
         {"Mobile", recipient.mobile},
         {"DateTime", solarTextToDate(date).toString("yyyy/M/d ") + time},
         {"Date", date},
         {"Time", time},
         {"Message", recipient.fullName + " گرامی، " + message.text},
         {"PartName", message.part},
         {"ObjectName", message.object},
         {"ObjectId", message.objectId},
         {"State", message.state},
         {"Send", !waits},
         {"SMSLine", waits && !unsettled ? 0 : sampleSmsLine},
         {"ClaimedAt",
          unsettled ? Value(QDateTime(solarTextToDate(date), QTime::fromString(time)).toSecsSinceEpoch()) : none},
         {"RefId", waits ? none : 880'000 + n},
         {"RequestSendUser", adminName},
         {"AllowSendUser", waits ? none : adminName}});
}

} // namespace

void fillSms()
{
    constexpr Id spareLine = 50001405;
    insertRows("SMSLine", {"SMSLine", "SMSUser", "SMSPass", "SMSDargah", "SMSSamanehId", "SMSActive"},
               {
                   {sampleSmsLine, "demo", "demo", "3000", "SMSMelli", 1},
                   {spareLine, "demo2", "demo", "50001", "SMSHooshmand", 0},
               });
    insertRows("SMSSecurity", {"UserId", "SMSLine", "AllowSend"},
               {{sampleUser, sampleSmsLine, 1}, {sampleUser, spareLine, 1}, {clerkUser, sampleSmsLine, 0}});
    insertRows("SMSSetting", {"SettingName", "SettingValue"},
               {
                   {"SMSEmza", "موسسه خیریه"},
                   {"BirthdayText", "{نام كامل} گرامی، زادروزتان خجسته باد."},
                   {"HamyarUrl", " "},
               });

    int n = 0;
    for (const Message& message : messages)
        insertMessage(message, ++n);
    // The second message is today's birthday greeting.
    insertRows("BirthdayGreeting", {"Date", "PersonId", "SMSId"}, {{daysAgo(0), sampleDonor, branchKey(2)}});
}

} // namespace demo
