#pragma once

#include "db/Edits.h"
#include "sms/records/SmsTypes.h"

/// What the office does with a subscription receipt beside moving it through its states.
namespace ghabz {

/// Whether the paper's print number and date take in the print that is being made.
enum class PaperShows { EarlierPrints, ThisPrint };

/// Counts one print of the printable receipts among these, of all or of none, and answers their rows for the paper.
/// Nothing after a failure, which has been shown.
std::optional<db::Table> countPrints(const Sql& where, PaperShows shows);

/// Corrects what a form that shows the receipt as `shown` has changed of it, such as `Date` and `Cmnt`, as
/// `ReceiptTable::correct` does. Refused while the receipt is declined or cancelled: its comment then holds its
/// amount.
Outcome correct(const db::Row& shown, const db::Edit& edit);

inline constexpr auto NotCorrectableText = "قبوض باطل شده يا انصرافي قابل ويرايش نيستند";

/// Tells the donor of the receipt by SMS, even while that event is switched off.
SmsResult announce(Id receipt, bool sendAtOnce);
bool isOnItsWay(SmsResult result);

inline constexpr auto AnnouncedText = "پیامک ایجاد قبض جدید برای دهشمندان ارسال شد";
inline constexpr auto NotAnnouncedText = "خطا در انجام عملیات";

} // namespace ghabz
