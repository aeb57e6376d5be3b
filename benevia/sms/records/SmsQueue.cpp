#include "sms/records/SmsQueue.h"

#include "core/Clock.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "sms/records/Placeholders.h"
#include "sms/records/Projehsms.h"
#include "sms/records/Text.h"

#include <set>

namespace {

/// A claim this old was left by a computer that stopped in the middle of a send.
constexpr int claimSeconds = 10 * 60;

db::Columns presentMoment()
{
    return {{"DateTime", Clock::now().toString("yyyy/M/d HH:mm:ss")},
            {"Date", TodaySolarDate},
            {"Time", currentTimeText()}};
}

Sql isFree(Id SMSId, smsqueue::Stage stage)
{
    return Sql("SMSId = ? AND Send = ? AND (ClaimedAt IS NULL OR ClaimedAt < ?)", SMSId, stage,
               Clock::now().toSecsSinceEpoch() - claimSeconds);
}

const QString waitingState = "بدون وضعیت";

db::Columns claimedNow(smsqueue::Stage stage)
{
    db::Columns columns{{"ClaimedAt", Clock::now().toSecsSinceEpoch()}};
    if (stage == smsqueue::Stage::Waiting)
        columns = columns + db::Columns{{"State", smsqueue::unconfirmed}};
    return columns;
}

db::Columns sentAs(const QString& reference, Id line)
{
    return presentMoment() +
           db::Columns{{"RefId", Ttext::isNumeric(reference) ? Value(reference.toLongLong()) : Value()},
                       {"SMSLine", line},
                       {"State", "ارسال شده به مخابرات"},
                       {"AllowSendUser", CurrentUserFullName()},
                       {"Send", smsqueue::Stage::Sent}};
}

} // namespace

namespace {

/// A step of the open transaction, which holds the writer's turn: a line renumbered before it is found gone, and one
/// renumbered after it takes the row along.
Id insertMessage(const smsqueue::NewMessage& message)
{
    if (message.line != DefaultSmsLine && !db::exists("SMSLine", equals("SMSLine", message.line)))
        throw Refusal("خط " + QString::number(message.line) +
                      " دیگر وجود ندارد و پیامک روی آن ثبت نشد. شاید در رایانه دیگری شماره آن عوض یا حذف شده است.");
    const auto& [year, month, day, hour, minutes] = message.schedule;
    db::Columns columns{{"PersonId", nullIfZero(message.PersonId)},
                        {"Message", message.sms.Matn},
                        {"Mobile", message.sms.Girandeh},
                        {"State", waitingState},
                        {"ObjectId", message.ObjectId},
                        {"SMSLine", message.line},
                        {"RequestSendUser", CurrentUserFullName()},
                        {"AllowSendUser", message.approved ? Value(CurrentUserFullName()) : Value()},
                        {"Send", smsqueue::Stage::Waiting},
                        {"SendYear", year},
                        {"SendMonth", month},
                        {"SendDay", day},
                        {"SendHour", hour},
                        {"SendMinutes", minutes}};
    if (const auto& topic = message.topic)
        columns = columns + db::Columns{{"PartName", topic->PartName}, {"ObjectName", topic->ObjectName}};
    return db::insertAtBranch("SMSSend", "SMSId", columns + presentMoment());
}

} // namespace

std::optional<Id> smsqueue::add(const NewMessage& message)
{
    Id NewSMSId = 0;
    if (!operation([&] { NewSMSId = insertMessage(message); }))
        return std::nullopt;
    return NewSMSId;
}

std::optional<Id> smsqueue::queueFor(const QString& text, const SmsTopic& topic, Id ObjectId, const Queueing& queueing)
{
    try {
        Transaction own;
        const Recipient donor = donorBehind(topic.ObjectName, ObjectId);
        const std::optional<QString> mobile = Tprojehsms::checkmobile(donor.Mobile);
        if (!mobile)
            return std::nullopt;
        const std::optional<QString> filled = FillSMSFields(text, topic, donor.PersonId, ObjectId);
        if (!filled)
            return std::nullopt;
        const Id SMSId = insertMessage({.sms = {*mobile, *filled},
                                        .line = queueing.line,
                                        .PersonId = donor.PersonId,
                                        .topic = topic,
                                        .ObjectId = ObjectId,
                                        .schedule = queueing.schedule,
                                        .approved = queueing.approved});
        own.commit();
        return SMSId;
    } catch (const std::exception& error) {
        const QString text = TLib::ErrorRecorder(error, {}, {});
        Transaction::whenCommitted([text] { showError(text); });
        return std::nullopt;
    }
}

int smsqueue::followDonor(const SmsTopic& topic, const Sql& objects, Id from, Id to)
{
    const Sql ofTopic("PartName = ? AND ObjectName = ?", topic.PartName, topic.ObjectName);
    const db::Table waiting =
        db::query(Sql("SELECT SMSId, ObjectId, Message FROM SMSSend WHERE ? AND ObjectId IN (?) AND PersonId = ?"
                      " AND Send = ? AND ClaimedAt IS NULL",
                      ofTopic, objects, from, Stage::Waiting));
    if (waiting.isEmpty())
        return 0;
    const db::Table events = db::query(Sql("SELECT Message FROM SMSAuto WHERE ? ORDER BY SMSAutoId", ofTopic));
    const std::optional<QString> mobile = Tprojehsms::checkmobile(db::find("Person", "PersonId", to).text("Mobile"));

    int deleted = 0;
    for (const db::Row& message : waiting) {
        const Id object = message.number("ObjectId");
        std::optional<QString> anew;
        for (const db::Row& event : events) {
            if (FillSMSFields(event.text("Message"), topic, from, object) == message.text("Message")) {
                anew = FillSMSFields(event.text("Message"), topic, to, object);
                break;
            }
        }
        const Sql row = equals("SMSId", message["SMSId"]);
        if (anew && mobile) {
            db::update("SMSSend", {{"PersonId", to}, {"Mobile", *mobile}, {"Message", *anew}}, row);
        } else {
            db::remove("SMSSend", row);
            ++deleted;
        }
    }
    return deleted;
}

void smsqueue::tellWithdrawn(int withdrawn, const QString& ofRecord)
{
    if (withdrawn == 0)
        return;
    const QString text = QString::number(withdrawn) + " پیامک در انتظار ارسال " + ofRecord +
                         " برای دهشمند پیشین نوشته شده بود و پس گرفته شد.";
    Transaction::whenCommitted([text] { inform(text); });
}

Outcome smsqueue::reject(Id SMSId)
{
    return operation([&] { return db::remove("SMSSend", isFree(SMSId, Stage::Waiting)) > 0; });
}

Outcome smsqueue::rejectRepeated(const db::Table& rows)
{
    return operation([&] {
        std::set<QString> mobiles;
        for (const db::Row row : rows)
            if (!mobiles.insert(row.text("Mobile")).second)
                reject(row.number("SMSId"));
    });
}

std::vector<db::Row> smsqueue::claim(const std::vector<Id>& SMSIds, Stage stage)
{
    std::vector<db::Row> claimed;
    Transaction transaction;
    for (const Id SMSId : SMSIds)
        if (db::update("SMSSend", claimedNow(stage), isFree(SMSId, stage)) > 0)
            claimed.push_back(db::find("SMSSend", "SMSId", SMSId));
    transaction.commit();
    return claimed;
}

int smsqueue::settle(const std::vector<db::Row>& claimed, const std::vector<SmsReference>& references, Id line,
                     bool mayHaveSent)
{
    int sent = 0;
    Transaction transaction;
    for (size_t i = 0; i < claimed.size(); ++i) {
        db::Columns columns{{"ClaimedAt", Value()}};
        if (i < references.size() && references[i]) {
            columns = columns + sentAs(*references[i], line);
            ++sent;
        } else if (mayHaveSent) {
            continue;
        } else if (claimed[i].number("Send") == int(Stage::Waiting)) {
            columns = columns + db::Columns{{"State", waitingState}};
        }
        db::update("SMSSend", columns, equals("SMSId", claimed[i]["SMSId"]));
    }
    transaction.commit();
    return sent;
}
