#pragma once

#include "boxes/records/GholakGhabzClass.h"

/// Reading box receipts, and what the screens write beside `TGholakGhabz`. A condition may name the columns of
/// `GholakGhabz`, `Gholak` and `Street`, each after its table.
namespace boxReceipts {

/// Why the lists of box receipts read them and their boxes whole: their filters and searches test any of their
/// columns, and a range of years or numbers that may span the whole table.
inline const char* const whyAnyReceipt = "the box receipts are found by any of their data and their boxes', which no "
                                         "index serves";

Sql isReceipt(Id receipt);
Sql among(const std::vector<Id>& receipts);
Sql inState(const std::vector<GholakGhabzState>& states);

/// The receipts: their own columns, and
/// - GholakNo, GholakTypeId and GholakTypeName of the box;
/// - GholakGhabzStateName, GholakTakhliehTypeName, MonthTypeName and MatnText;
/// - StreetName, Difficulty, and its product with the amount, DifficultyAmount;
/// - the agent's MamorName and MamorFamily, and both as MamorTakhlieh;
/// - the name that the receipt was issued in, TahvilGirandeh.
Sql list(const Sql& where, const Sql& order = "Radif");
/// One such row with the name of the user who counted it, `VosoolUser`; or the missing row.
db::Row find(Id receipt);
/// The receipt of a box's period that is not voided, or the missing row.
db::Row standing(Id box, int year, Id period);

/// What the templates are offered: the rows of list() with MamorStr, the donor's present name DonorStr, the
/// placement's own TahvilGirandeh, the amount of the donor's latest counted receipt lastAmountGhabz, and the amount's
/// texts.
db::Table printRows(const Sql& where);
/// Counts a print of each that can be printed, all or none, and answers their print rows. Nothing after a failure.
std::optional<db::Table> countPrints(const Sql& where);

/// Saves the comment `Cmnt` that a form which shows the receipt as `shown` has changed, as
/// `ReceiptTable::correct` does. Refused for a voided receipt.
Outcome saveComment(const db::Row& shown, const db::Edit& edit);

inline constexpr auto NotCorrectableText = "قبوض باطل شده قابل ويرايش نيستند";

/// The number `SumGhabz` of the issued and printed ones for each agent, year, period and street, in that order.
Sql handOver(const Sql& where);
/// `SumGhabz` and `SumAmount` for each year, schedule, period, state, street and agent.
Sql totals(const Sql& where);
/// The same for each schedule and period, compared with the reference in whole per cent: see `comparedPerCapita`.
db::Table comparison(const Sql& where, const Sql& reference);
/// The number `GholakNumber` and the `SumAmount` of rows of list(), for each box type, state and counting date.
db::Table countingSummary(const db::Table& receipts);

} // namespace boxReceipts
