#pragma once

#include "demo/People.h"
#include "demo/Rows.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/Periods.h"

#include <map>

/// What the receipts of the five lines have in common.
namespace demo {

struct DatedPeriod {
    int year;
    int code;
    QString firstDay;
    QString wording;

    /// The number of this period's receipt for a subscription (7 digits) or a box (8 digits).
    Id receiptNumber(Id owner, int digits) const;
    /// So many days into the period, but never later than today.
    QString day(int days) const;
};

/// The current period for 0.
DatedPeriod periodsAgo(PeriodType type, int count);

/// Hands out `Radif`.
class YearlySerials {
public:
    int next(int year) { return ++last_[year]; }

private:
    std::map<int, int> last_;
};

/// The columns that a subscription or box receipt has from its period and its donor.
db::Columns periodicReceipt(Id number, const DatedPeriod& period, const Donor& giver, int serial);

enum class State { InCollection = 1, Paid, Cancelled, Draft };

/// A receipt of the one-off, order or sacrifice line.
struct OfficeReceipt {
    Id id;
    Id donor;
    int age; ///< In days. A paid receipt is paid, and a cancelled one cancelled, on the same day.
    State state;
    Id agent;
};

/// Stores the receipt with its line's `particular` columns, and its ledger rows if it is paid.
void insertReceipt(AccType line, const OfficeReceipt& receipt, Rials amount, const QString& purpose,
                   const db::Columns& particular);

} // namespace demo
