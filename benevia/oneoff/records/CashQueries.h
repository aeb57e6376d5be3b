#pragma once

#include "db/Database.h"

namespace cash {

/// Why the lists of one-off receipts read them and their donors whole: their filters test any of their columns, parts
/// of the givers' names and the donors' keywords.
inline const char* const whyAnyReceipt =
    "the receipts are found by any of their data and parts of their givers' names, which no index serves";

/// Whole rows of `Cash` with the names behind their keys, and DonorStr, KarbarStr (who issued it), VosoolUser,
/// MamorStr and PriceStr. `where` and `order` name their tables.
Sql receipts(const Sql& where, const Sql& order = "Cash.CashId");
/// Such rows with AmountStr and AmountFarsiStr, as the templates expect them.
db::Table withAmountTexts(const db::Table& receipts);
/// What those of them that are in collection come to.
Rials amountInCollection(const db::Table& receipts);

/// The donors who have given a one-off donation.
Sql payers();
/// Takes the mark `Selected` off every receipt.
void clearSelected();

// For lists to choose from.
Sql accounts();
Sql accountsByName();
Sql receivers();
Sql goodsGroups();
Sql goodsOf(Id group);

} // namespace cash
