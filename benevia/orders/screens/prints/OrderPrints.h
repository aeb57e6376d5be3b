#pragma once

#include "report/Report.h"

inline constexpr auto OrderReceiptFile = "Order/Report_POrderGhabz.fr3";
inline constexpr auto OrderLabelFile = "Order/Report_Tajegol.fr3";

/// Gives a template `PrintDate` and the two datasets of these receipts: POrderGhabz_Ghabz_Dataset, with one row for
/// each, and POrderGhabz_Order_Dataset, with all their orders.
void addOrderReceiptData(report::Report& paper, const std::vector<Id>& receipts);
/// The same without the orders that cost nothing, the seventh-day companions.
void addPricedOrderReceiptData(report::Report& paper, const std::vector<Id>& receipts);

/// The label of one order of a receipt, or for 0 of each. A label carries its order's own ceremony.
report::Report orderLabels(Id receipt, Id order = 0);

/// A file in the folder of the givers' files, which is made if it is missing.
QString giversFile(const QString& stem);
