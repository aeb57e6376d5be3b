#pragma once

#include "db/Database.h"

/// What the lists and the prints of product orders read. In a condition every table goes by its own name.
namespace orders {

/// Why the lists of order receipts read them and their donors whole: their filters test any of their columns and
/// parts of the donors' names.
inline const char* const whyAnyReceipt =
    "the order receipts are found by any of their data and parts of their donors' names, which no index serves";
/// The tables that the lists of ordered products read whole, and why.
inline const char* const anyOrderReads = "Ceremony|CeremonyOwner|OrderGhabz|Person|ProductOrder";
inline const char* const whyAnyOrder =
    "the ordered products are found by any of their data, their receipts', ceremonies' and donors'";

/// The ordered products by key, each with its receipt, donor, product, ceremony and agent, and with the texts
/// `DonorFullName`, `SendForHaftehStr` and `POrderStateStr`.
Sql products(const Sql& where);
/// Those rows with what only a print needs: `ProductPriceStr`, and the ceremony's weekday as `CeremonyDay`.
db::Table withPrintTexts(const db::Table& products);
/// How many of each product go to each ceremony with each agent, as `SumProduct`.
Sql summary(const Sql& where);

// Conditions for products().
/// It was paid for, which a seventh-day companion is not.
Sql priced();
/// Its receipt is neither a draft nor void.
Sql onLiveReceipt();
/// Installed, sent or returned.
Sql finished();

/// The receipts, the newest first, with `DonorFullName` and the names of their state and payment method.
Sql receipts(const Sql& where);
/// The receipts by key, with the name behind each of their keys; the people are `PersonFullName`, `Mamor`, `User` and
/// `VosoolUser`.
Sql receiptsInFull(const Sql& where);
/// One row for each of these receipts, as it is printed. The ceremony and the giver are taken from those of its
/// orders that meet `among`, a priced one before a companion.
db::Table receiptHeads(const std::vector<Id>& receipts, const Sql& among = {});

// What combos and filters offer: the key, then the name.
Sql channels();
Sql productTypes();
Sql productStates();
Sql ceremonyTypes();

} // namespace orders
