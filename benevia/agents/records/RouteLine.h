#pragma once

#include "agents/records/AgentAccount.h"
#include "donors/records/Lookups.h"

/// A line whose agents work a route of streets with the receipts of a period: subscriptions, or boxes.
struct RouteLine {
    AccType kind;
    AgentRole role;
    QString receipts; ///< The table of its receipts.
    QString types;    ///< The table of its period types.
    QString source;   ///< The column of a receipt that names its subscription or box.

    /// A column of the receipts, after its table.
    QString column(const QString& name) const { return receipts + '.' + name; }
    QString receiptKey() const { return receipts + "Id"; }
    QString stateKey() const { return receipts + "StateId"; }
    QString stateName() const { return receipts + "StateName"; }
    QString typeKey() const { return types + "Id"; }
    QString typeName() const { return types + "Name"; }
};

inline const RouteLine subscriptionRoutes{AccType::Eshterak, AgentRole::Collector, "EshterakGhabz", "GhabzType",
                                          "EshterakId"};
inline const RouteLine boxRoutes{AccType::Gholak, AgentRole::Emptier, "GholakGhabz", "GholakTakhliehType", "GholakId"};

/// What the two lines read and write alike. A condition may name the line's receipts after their table.
namespace routes {

/// The agent's rows of `Street`, by name.
Sql streets(const RouteLine& line, Id agent, lookups::Rows rows);
/// A condition: the receipt lies on a street, and not on one of this agent's.
Sql isOffRoute(const RouteLine& line, Id agent);
/// Puts a street on an agent's route, whoever had it.
Outcome takeStreet(const RouteLine& line, Id street, Id agent);
/// To another agent, or for NULL to nobody. It refuses, with a message, when `from` no longer has the street.
Outcome passStreet(const RouteLine& line, Id street, Id from, const Value& to);
Outcome setStreetActive(Id street, bool active);

/// A state of a receipt, under the name that its columns end in.
struct NamedState {
    QString name;
    Value state;
};
/// For each period type: `SumNO` and `SumPrice` of the receipts, and "No" and "Sum" followed by each state's name.
/// The sums are of the column `amount`.
Sql receiptsByState(const RouteLine& line, const std::vector<NamedState>& states, const QString& amount,
                    const Sql& where);

/// The line's rows of `MamorAcc`, with the names of their receipts' period, type and street.
Sql ledger(const RouteLine& line, const Sql& where);
/// Their `SumAmount` for each `Babat`, period, street and type.
Sql ledgerTotals(const RouteLine& line, const Sql& where);

} // namespace routes
