#pragma once

#include "db/Database.h"

/// Turning the subscriptions into the receipts of a period.
namespace zebh {

struct BilledPeriod {
    int year;
    Id type;       ///< `GhabzTypeId`
    Id code;       ///< `MonthTypeId`
    QString babat; ///< What its receipts say that they are for.

    /// A condition on `ZebhGhabz`: the receipts of this period, in any state.
    Sql receipts() const;
    /// The same for those of one donor that are not cancelled.
    Sql standingReceiptsOf(Id donor) const;
    /// The same for the donor in an expression of the statement around it.
    Sql standingReceiptsOf(const Sql& donor) const;
    /// The active subscriptions of this type, by street. `where` and the rows are those of `zebh::subscriptions`.
    db::Table subscriptionsDue(const Sql& where) const;

    /// Makes a subscription's receipt with its order line, and puts it into collection: all of that or nothing.
    /// Refused, without a message, for a subscription that is not due, and when its donor has a standing receipt.
    /// A receipt does not know its subscription, so a donor's second subscription of a type is never billed.
    Outcome bill(Id subscription) const;
    /// How many receipts billing the subscriptions due would make: one for each of their donors who has none.
    int billable(const Sql& where) const;
};

/// The subscriptions whose pause is over.
std::vector<Id> dueForReactivation();

/// The drafts and the receipts in collection among `where`, a condition on `ZebhGhabz`, for each agent, period and
/// street: their count `SumNo` and their sum `SumAmountNo`.
Sql handOver(const Sql& where);

} // namespace zebh
