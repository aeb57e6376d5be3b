#pragma once

#include "db/Database.h"

/// What the file of an agent who collects subscriptions reads and writes.
namespace collectors {

// The running subscriptions for each period type: `Number`, and `SumAmount`, `MinAmount`, `MaxAmount` and `AvgAmount`,
// with the yearly value `Arzesh` and the monthly value `ArzeshMahaneh`.

db::Table subscribersOn(Id street);
/// On the agent's active streets.
db::Table subscribersOf(Id agent);

/// The rows of `ghabz::list`, the newest first.
Sql receipts(const Sql& where);

/// Ends a running or a paused subscription for good. Refused, without a message, for one that has so ended already:
/// it keeps its date, its reason, and the agent who answers for the loss.
Outcome endForGood(Id subscription, const QString& date, Id reason, Id agent);

// The agent's performance over all years. A condition names the result's columns, without a table.

/// The rows of `Eshterak` with `GhabzTypeName`, the number of paid receipts `tedad` and the monthly value `ArzeshStr`.
db::Table registered(Id agent, const Sql& where);
/// The same, of those that the agent reported and that are still ended.
db::Table ended(Id agent, const Sql& where);
/// The rows of `EshterakChange` with `OldGhabzTypeName`, `NewGhabzTypeName`, `MamorFamily`, `PersonId`, and the number
/// of receipts paid on the new terms since, `GhabzPaidNumber`.
db::Table changed(Id agent, const Sql& where);

/// Where the office marks what it has counted in paying an agent. NULL means that it has not.
struct Settlement {
    QString table;
    QString flag;

    QString key() const { return table + "Id"; }
    /// Leaves alone those that are so already.
    Outcome mark(const std::vector<Id>& rows, bool settled) const;
};

inline const Settlement registrations{"Eshterak", "MamorPaid"};
inline const Settlement changes{"EshterakChange", "State"};

} // namespace collectors
