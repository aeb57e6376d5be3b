#pragma once

#include "db/Sql.h"
#include "sms/records/SmsTypes.h"

#include <QMap>

enum class TakesPart { Either = -1, No = 0, Yes = 1 };

/// Whom to greet: a condition for each business line, by its flag in `Person` (Cash, Eshterak, Gholak, Order, Zebh).
/// It is kept in the section `BirthDate` of Setting.ini, where the birthday screen leaves it for Courida.
using BirthdayFilters = QMap<QString, TakesPart>;

/// A value that is neither "1" nor "0" sets no condition.
BirthdayFilters readBirthdayFilters();
void writeBirthdayFilters(const BirthdayFilters& filters);

/// The donors who pass the filters and were born on the month and day of `date`, each once, by `PersonId`.
Sql birthdayDonors(const QString& date, const BirthdayFilters& filters);

/// The `BirthdayText`; nothing while it is missing or blank.
std::optional<QString> birthdayGreeting();

enum class Greeting {
    Sent,
    Failed,  ///< Not queued, or queued and not accepted: it waits, and is sent when the donor is greeted again.
    Earlier, ///< Greeted for that day already: sent, or rejected in the outbox.
};

/// Greets a donor for his birthday on `day`, unless Courida or the birthday screen greeted him for it. The greeting
/// is queued on `line` and the donor remembered for the day (`BirthdayGreeting`) in one transaction, so that he is
/// greeted again only while his greeting still waits, and then with the same message. A failure is shown.
Greeting greetOnBirthday(Id PersonId, const QString& day, const QString& greeting, Id line);

namespace Tprojehsms {

/// Greets one donor on the line `BirthdaySMSLine`, if `BirthdayActive` is on and that line is active. The schedule
/// must name a day.
SmsResult sendsmsBirth(Id PersonId, const SmsSchedule& schedule);

} // namespace Tprojehsms
