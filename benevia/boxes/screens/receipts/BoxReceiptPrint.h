#pragma once

#include "db/Sql.h"

// The papers of box receipts, chosen by a condition as in `boxReceipts`. Each says so when that leaves none.

/// Goes out with the agent.
inline constexpr auto BoxReceiptTemplate = "Gholak/Report_Gholak_List.fr3";
/// Stays with the donor.
inline constexpr auto AcknowledgementTemplate = "Gholak/Report_Gholak_Resid.fr3";

enum class PrintTo { Preview, Printer };

/// Counts a print of each receipt that can be printed, even if the user then closes the preview or the printer's
/// dialog, and answers whether there was any. Without the template it throws, and counts nothing.
bool printBoxReceipts(const Sql& where, PrintTo outlet);
/// Stores nothing.
void previewAcknowledgements(const Sql& where);
/// The paper on which each agent signs for the issued and printed ones.
void previewBoxHandOver(const Sql& where);
