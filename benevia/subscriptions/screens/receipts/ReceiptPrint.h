#pragma once

#include "report/List.h"
#include "subscriptions/records/GhabzDesk.h"

inline constexpr auto ReceiptTemplate = "Eshterak/Report_Ghabz_List.fr3";

// Both count a print of each receipt, even if the user then closes the preview or the printer's dialog, and answer
// whether they did. Without the template they throw, and count nothing.

/// Sends an issued or printed receipt to the printer's dialog; says so when it is in another state.
bool printReceipt(Id receipt);
/// Previews the issued and printed ones among these receipts.
bool previewReceipts(const Sql& where, ghabz::PaperShows shows);

/// The paper on which each agent signs for the rows of `ghabz::handOver`.
report::List handOverLayout();
