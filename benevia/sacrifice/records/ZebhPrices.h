#pragma once

#include "db/Sql.h"

namespace zebh {

/// A row of `BabatAnimal`: what one animal costs for one purpose.
struct Price {
    Id purpose = 0;
    Id animal = 0;
    Rials amount = 0;
};

/// Every price, with the names and the states of its purpose and its animal.
Sql priceList();

/// Refused when the pair has a price already.
Outcome addPrice(const Price& price);
/// Changes the row `id`, and brings the active subscriptions of the pair along: at once those that paid the old
/// amount, and those that paid more or less as the user says. It asks first, and then stores all or nothing.
Outcome changePrice(Id id, const Price& price);
Outcome removePrice(Id id);

} // namespace zebh
