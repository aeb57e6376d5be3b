#pragma once

#include "sms/records/Birthdays.h"

namespace courida {

struct Greetings {
    int sent = 0;   ///< Accepted by the provider.
    int failed = 0; ///< Not queued, or not accepted yet: a queued one waits for the main program's timer.

    /// The two counts, in words.
    QStringList summary() const;
};

/// Opens the configured database, as user 1 of branch 1.
void ConnectDatabase();

/// Queues and sends the greeting of each donor whose birthday is today and who has not been greeted today, and
/// appends the counts to Courida.log. Nothing when there is no such donor. A run that cannot send, for want of a
/// greeting or a line, or because the provider accepted none, writes why to Courida.log and throws it.
std::optional<Greetings> greetTodaysDonors(const BirthdayFilters& filters);

} // namespace courida
