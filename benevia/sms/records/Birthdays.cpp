#include "sms/records/Birthdays.h"

#include "core/Prompts.h"
#include "core/SettingIni.h"
#include "core/Text.h"
#include "db/Database.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsSettings.h"

namespace {

/// Each key is named after its flag.
const ini::Key* const filterKeys[]{&ini::BirthDateCash, &ini::BirthDateEshterak, &ini::BirthDateGholak,
                                   &ini::BirthDateOrder, &ini::BirthDateZebh};

/// The donor has no row in `table`, or one that is not deleted.
Sql notOnlyDeletedIn(const QString& table)
{
    return Sql(QString("COALESCE((SELECT MIN(COALESCE(Hazf, 0)) FROM %1 WHERE %1.PersonId = Person.PersonId), 0) = 0")
                   .arg(table));
}

} // namespace

BirthdayFilters readBirthdayFilters()
{
    BirthdayFilters filters;
    for (const ini::Key* key : filterKeys) {
        const QString value = ini::read(*key);
        filters[key->name] = value == "1" ? TakesPart::Yes : value == "0" ? TakesPart::No : TakesPart::Either;
    }
    return filters;
}

void writeBirthdayFilters(const BirthdayFilters& filters)
{
    QList<ini::Entry> entries;
    for (const ini::Key* key : filterKeys)
        entries.push_back({*key, QString::number(int(filters.value(key->name, TakesPart::Either)))});
    ini::write(entries);
}

Sql birthdayDonors(const QString& date, const BirthdayFilters& filters)
{
    static const QMap<QString, QString> tablesWithDeletedRows{{"Eshterak", "Eshterak"}, {"Gholak", "GholakPerson"}};

    std::vector<Sql> conditions{Sql("SUBSTR(BirthDate, 6, 5) = ? AND BirthDate <> ''", date.mid(5, 5))};
    for (const auto [flag, wanted] : filters.asKeyValueRange()) {
        if (wanted == TakesPart::Either)
            continue;
        conditions.emplace_back(QString("COALESCE(%1, 0) = ?").arg(flag == "Order" ? "[Order]" : flag), wanted);
        if (tablesWithDeletedRows.contains(flag))
            conditions.push_back(notOnlyDeletedIn(tablesWithDeletedRows[flag]));
    }
    return Sql("SELECT PersonId, Name, Family, FatherName, BirthDate, Title, Job, Mobile, Mobile2 "
               "FROM Person WHERE ? ORDER BY PersonId",
               allOf(conditions));
}

std::optional<QString> birthdayGreeting()
{
    const std::optional<QString> text = smssettings::read("BirthdayText");
    return text && !text->trimmed().isEmpty() ? text : std::nullopt;
}

Greeting greetOnBirthday(Id PersonId, const QString& day, const QString& greeting, Id line)
{
    std::optional<Id> SMSId;
    bool earlier = false;
    try {
        operation([&] {
            const db::Row remembered =
                db::queryRow(Sql("SELECT BirthdayGreeting.SMSId, SMSSend.Send FROM BirthdayGreeting "
                                 "LEFT JOIN SMSSend ON SMSSend.SMSId = BirthdayGreeting.SMSId "
                                 "WHERE BirthdayGreeting.Date = ? AND BirthdayGreeting.PersonId = ?",
                                 day, PersonId));
            if ((earlier = bool(remembered))) {
                // Sent, or rejected in the outbox
                if (!remembered.isNull("Send") && !remembered.flag("Send"))
                    SMSId = remembered.number("SMSId");
                return;
            }
            SMSId = Tprojehsms::Requestsms(greeting, AnyDonor, PersonId, line);
            if (SMSId)
                db::insert("BirthdayGreeting", {{"Date", day}, {"PersonId", PersonId}, {"SMSId", *SMSId}});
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

SmsResult Tprojehsms::sendsmsBirth(Id PersonId, const SmsSchedule& schedule)
{
    if (!ini::parseFlag(smssettings::read("BirthdayActive").value_or("")).value_or(false))
        return SmsResult::Skipped;
    const std::optional<QString> greeting = birthdayGreeting();
    const std::optional<Id> line = parseNumber(smssettings::read("BirthdaySMSLine").value_or(""));
    if (!greeting || !line)
        return SmsResult::Faulty;
    if (!db::find("SMSLine", "SMSLine", *line).flag("SMSActive"))
        return SmsResult::Skipped;
    if (schedule.year == 0 || schedule.month == 0 || schedule.day == 0)
        return SmsResult::Faulty;
    return sendsms(*greeting, AnyDonor, PersonId, *line, schedule);
}
