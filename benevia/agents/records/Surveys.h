#pragma once

#include "db/Edits.h"

inline constexpr auto NoSuchSurveyText = "این ارزیابی دیگر وجود ندارد.";

/// What subscribers say about the agent who collects from them: the table `Arzyaby`.
///
/// A question goes by its `OptionType`, such as "NazmType". A survey holds the answer in "NazmTypeId".
namespace surveys {

/// The call result that a new survey proposes.
inline constexpr Id interviewed = 6;

/// The answers to a question, in the order of their points.
Sql options(const QString& question);

/// The latest first, with the names of the donor, the agent and the period type, and each answer in words as
/// "NazmTypeValue". `where` may name `Arzyaby`.
Sql list(const Sql& where);
/// Empty for a subscription that has had no survey.
QString lastDate(Id subscription);

struct Sheet {
    Id subscription = 0;
    /// The date, the answers and what the subscriber wishes to give from now on, `Amount` and `GhabzTypeId`, beside
    /// their values as the sheet was filled: from the survey, or for a new one the wish from the subscription.
    db::Edit edit;
};

/// Stores the sheet in the place of `edited`, or as a new one for 0, and answers its key. Of a survey only what the
/// sheet has changed is written, and a field that another computer has changed meanwhile is refused. A wish that
/// changes the monthly value is passed on to the subscription; one that the survey held already is not passed on
/// again.
std::optional<Id> save(const Sheet& sheet, Id edited);
/// What the survey has changed in its subscription stays.
Outcome remove(Id survey);

/// A row for each agent over the surveys of `where`: `SumNumber`, `SumChangeArzesh`, a score out of 20 for each of
/// five questions, such as `NomrehNazm`, and their mean under the weights of Setting.ini, `NomrehKol`.
db::Table scores(const Sql& where);

} // namespace surveys
