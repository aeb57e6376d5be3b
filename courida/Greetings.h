#pragma once

#include "sms/records/Birthdays.h"

namespace courida {

struct Greetings {
    int queued = 0; ///< Whether or not the provider has taken them yet.
    int failed = 0; ///< The donors for whom nothing could be queued.

    /// The two counts, in words.
    QStringList summary() const;
};

/// Opens the configured database, as user 1 of branch 1.
void ConnectDatabase();

/// Queues and sends the greeting of each donor whose birthday is today, and appends the counts to Courida.log.
/// Nothing when there is no such donor, no greeting or no line.
std::optional<Greetings> greetTodaysDonors(const BirthdayFilters& filters);

} // namespace courida
