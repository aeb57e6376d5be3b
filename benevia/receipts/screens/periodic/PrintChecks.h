#pragma once

#include "receipts/records/ReceiptTable.h"

#include <functional>

inline constexpr auto NothingToHandOverText = "قبضی برای تحویل وجود ندارد";
inline constexpr auto HandOverTitle = "گزارش قبوض تحویل شده به ماموران وصول";

/// Runs a generation or a print. What escapes it is logged, and shown under "عملیات انجام نشد". False then.
bool tryTo(const std::function<void()>& work);

/// Points out the receipts that have been printed before or cannot be printed, for as long as the user wants to hear
/// of them, and then asks whether to print. The rows need `Radif`, `PrintNo`, and the state with its name.
bool confirmPrint(const ReceiptTable& table, const db::Table& receipts);
