#pragma once

#include "db/Database.h"

/// Reading subscription receipts. A condition may name the columns of `EshterakGhabz`, `Eshterak` and `Street`, each
/// after its table.
namespace ghabz {

/// The receipts by `Radif`: their own columns, the names behind their keys, the subscription's `EhdaKonandeh`,
/// `PersonId` and `Hazf`, the street's `Difficulty`, `MamorStr`, and `DonorStr`, which is the giver.
Sql list(const Sql& where);
/// The keys of the receipts that `list` would read, for a statement that changes them together.
Sql keysOf(const Sql& where);
/// Such rows with the name that each was issued in as `DonorStr`.
db::Table withIssuedNames(const db::Table& receipts);

Sql isReceipt(Id receipt);
/// Issued or printed: those that may be printed and handed to an agent.
Sql isPrintable();
/// What the receipts amount to now.
Rials amountOf(const std::vector<Id>& receipts);

enum class States { Together, Apart };
/// `SumNo` and `SumAmount` for each agent, type, period and street, in that order.
Sql handOver(const Sql& where, States states = States::Together);

/// Why the receipt operations page reads the receipts and their subscriptions whole: its filters test any of their
/// columns, and a range of years or periods that may span the whole table.
inline const char* const whyAnyReceipt =
    "the receipts are found by any of their data and their subscriptions', which no index serves";

// These two sum the amounts as issued, so a declined or cancelled receipt still counts.

/// `SumNo` and `SumAmount` for each year, type, period, state, street and agent.
Sql totals(const Sql& where);
/// The periods of two sets of receipts side by side, with their differences and their monthly and yearly values.
/// A period that only `b` has is nameless.
db::Table comparison(const Sql& a, const Sql& b);

} // namespace ghabz
