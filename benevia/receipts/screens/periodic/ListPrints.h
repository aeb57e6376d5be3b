#pragma once

#include "report/Report.h"

#include <functional>
#include <optional>

class Filters;

/// Under the list of what an agent is handed.
inline const QStringList HandOverClosing{
    "كليه قبوض ليست شده در تاريخ ....................................... به اينجانب تحويل شد .", "امضاء"};

/// The template `file` with the receipts that `count` has counted as printed once more, as `dataset`; it counts while
/// the windows paint. None when the count failed or found no receipt to print, which it has said; without the template
/// it throws, and counts nothing.
std::optional<report::Report> countedPaper(const QString& file, const QString& dataset,
                                           const std::function<std::optional<db::Table>()>& count);

/// Lets the user word the title and the footer first. False when that is cancelled.
bool previewUnder(const QString& proposedTitle, const QString& proposedFooter, report::Report report);

/// Shows the sums of what the agents are handed in a line's template, or warns that there is nothing.
void previewHandOver(const QString& file, const QString& title, const db::Table& sums);

/// What is chosen in the filters "Street", "GhabzState", "GhabzType" and "Mamor".
QString conditionLine(Filters& filters, const QString& agentCaption);
