#pragma once

#include "db/Edits.h"

class TGholakPerson;
class TPerson;

/// Placing boxes with donors, and reading the placements. `TGholakPerson` changes one.
namespace placements {

/// What the lists of placements read whole, and why.
inline const char* const anyPlacementReads = "GholakPerson|Gholak|GholakGhabz|Person";
inline const char* const whyAnyPlacement =
    "the placements are found by any of their data, their boxes', donors' and their last receipts'";

/// The rows of `GholakPerson` by donor, each with
/// - GholakNo, GholakTypeId, GholakTypeName, GholakStateId and GholakStateName of its box;
/// - Name, Family and FatherName of its donor;
/// - StreetName, GholakTakhliehTypeName and HazfTypeName;
/// - the street's emptying agent `MamorId`, and the names `MamorTakhlieh`, `MamorSabt` and `MamorHazf`;
/// - SumAmount, LastGhabz and LastTakhliehPerson, as below.
///
/// Here and further down, `where` may name the tables `GholakPerson`, `Gholak` and `Street`.
Sql details(const Sql& where);
/// Those of the boxes that a donor holds now.
Sql heldBy(Id donor);
/// One such row, or the missing row.
db::Row read(Id placement);
/// The same for a box's active placement.
db::Row activeOf(Id box);
/// The active placements of one schedule on an emptying agent's active streets, in the order of the agent's round.
db::Table onRoute(Id agent, Id schedule, const Sql& where);
/// The `SumAmount` of rows of details() together. Where a donor held a box more than once, each of those rows shows
/// all that he gave through it, which counts once.
Rials totalOf(const db::Table& placements);

// Expressions on a row of `GholakPerson`.

/// What this donor has given through this box.
inline const QString SumAmount = "(SELECT CAST(COALESCE(SUM(R.Amount), 0) AS BIGINT) FROM GholakGhabz R"
                                 " WHERE R.GholakId = GholakPerson.GholakId AND R.PersonId = GholakPerson.PersonId)";
/// When the box was last emptied.
inline const QString GetLastGholakGhabz =
    "(SELECT MAX(NULLIF(R.TakhliehDate, '')) FROM GholakGhabz R WHERE R.GholakId = GholakPerson.GholakId)";
/// When any box of the donor was last emptied.
inline const QString GetLastTakhliehPerson =
    "(SELECT MAX(NULLIF(R.TakhliehDate, '')) FROM GholakGhabz R WHERE R.PersonId = GholakPerson.PersonId)";

/// By box type, street and box state: the number of placements `SumGholak`, and MinAmount, MaxAmount, AvgAmount and
/// SumAmount of their receipts.
Sql summary(const Sql& where);
/// By box type: SumGholak, SumAmount and the amount per placement `Saraneh`, beside that of the reference placements
/// `SaranehMeyar` and the change in percent `DarsadMeyar`.
db::Table comparison(const Sql& where, const Sql& reference);
/// The streets that have an emptying agent, with `Mamor` and the number of boxes that stand there, `SumGholak`.
Sql streets(const Sql& where);

/// Places a box, as `columns` of `GholakPerson` describe, and answers the placement's key. Throws, a `Refusal` if the
/// box is retired or has a holder.
Id handOver(Id box, Id donor, const db::Columns& columns);
/// Gives a placement that names no recipient its donor's name. Throws.
void nameRecipient(Id placement);
/// Changes what was changed of a placement and of its donor, each as the form was filled from it: all or none.
/// Throws, a `Refusal` where another computer has changed one of those fields meanwhile.
void edit(TGholakPerson& placement, TPerson& donor, const db::Edit& ofPlacement, const db::Edit& ofDonor);
/// Numbers the boxes of each emptied street 1, 2, 3... in their present order. Those without a place stay so, and
/// removed ones lose theirs.
Outcome renumberRoutes();

} // namespace placements
