#pragma once

#include "db/Database.h"

namespace zebh {

/// Whole rows of `ZebhGhabz`, each with its order line, the names behind the keys of both, and PersonFullName,
/// MamorFullName, UserFullName and VosoolUserFullName. `where` and `order` name their tables.
///
/// A receipt does not know its subscription. ZebhEshterakId is the donor's first of the receipt's period type, or
/// else the donor's first.
Sql receipts(const Sql& where, const Sql& order = "ZebhGhabz.ZebhGhabzId");
/// The same rows, as a list of order lines.
Sql orders(const Sql& where);
/// Why the lists of sacrifice receipts and orders read them, their order lines and donors whole.
inline const char* const anyReceiptReads = "ZebhGhabz|ZebhOrder|Person";
inline const char* const whyAnyReceipt =
    "the sacrifice receipts are found by any of their data, their orders' and parts of their donors' names, which no "
    "index serves";

/// Such rows with AmountStr, AmountFarsiStr, MosharekatMethod and ReceiveMethod, as the templates expect them.
/// `meat` is what the last calls a hand-over.
db::Table withPrintTexts(const db::Table& receipts, const QString& meat = "زنده");
/// Such rows with the donor's prefix and suffix around PersonFullName.
db::Table withTitledNames(const db::Table& receipts);

} // namespace zebh
