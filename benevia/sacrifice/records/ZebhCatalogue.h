#pragma once

#include "donors/records/Lookups.h"

/// What can be sacrificed, for which purposes, and at what price.
namespace zebh {

/// The purpose of every subscription, and the one with which an order starts.
inline constexpr Id UsualPurpose = 0;
/// For a newborn child: never shared, and only one of the three traditional animals.
inline constexpr Id Aghigheh = 1;

/// A sheep, a cow or a camel.
constexpr bool isTraditional(Id animal)
{
    return animal >= 1 && animal <= 3;
}

/// No price or fee of one animal reaches it, so that no count of animals overflows an amount.
inline constexpr Rials PriceCeiling = 100'000'000'000'000;

// For lists to choose from.
Sql purposes(lookups::Rows rows = lookups::Active);
Sql animals(lookups::Rows rows = lookups::Active);
/// The active ones, and `kept` in any case: a stored row keeps what has been switched off since.
Sql purposesWith(Id kept);
Sql animalsWith(Id kept);
/// The active animals that have a price for the purpose, and `kept` in any case.
Sql animalsFor(Id purpose, Id kept = 0);

/// Switches a row of `ZebhBabat` or `AnimalType` on or off. Throws.
void setOffered(const QString& table, Id key, bool offered);

/// Of one animal; NULL when the pair has none.
Value unitPrice(Id purpose, Id animal);

/// An option of an order, with its fee for each animal. Both are rows of `Setting`.
struct Option {
    QString name;

    /// Unless it was switched off.
    bool isOffered() const;
    /// 0 for a setting that is no number.
    Rials fee() const;
    QString feeName() const { return name + "Price"; }
};

inline const Option urgent{"ZebhFory"};
inline const Option onSite{"ZebhInPlace"};

} // namespace zebh
