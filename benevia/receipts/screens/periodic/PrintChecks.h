#pragma once

#include "receipts/records/ReceiptTable.h"

#include <functional>

inline constexpr auto NotDoneText = "عملیات انجام نشد";
inline constexpr auto NotPrintableText = "فقط قبوض صادر شده و يا چاپ شده فقط مي توانند چاپ شوند";
inline constexpr auto NothingToHandOverText = "قبضی برای تحویل وجود ندارد";
inline constexpr auto HandOverTitle = "گزارش قبوض تحویل شده به ماموران وصول";

/// Runs a generation or a print. What escapes it is logged, and shown under "عملیات انجام نشد". False then.
bool tryTo(const std::function<void()>& work);

// What can be said against printing a receipt. Its row needs `Radif`, `PrintNo`, and the state with its name.

QString printedBefore(const db::Row& receipt);
QString notInPrintableState(const ReceiptTable& table, const db::Row& receipt);

/// Points out the receipts to which there is an objection, for as long as the user wants to hear of them, and then
/// asks whether to print.
bool confirmPrint(const db::Table& receipts, const std::function<QString(const db::Row&)>& objectionTo);
/// The same for a line that prints only issued and printed receipts.
bool confirmPrint(const ReceiptTable& table, const db::Table& receipts);
