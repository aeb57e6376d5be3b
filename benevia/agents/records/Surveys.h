#pragma once

#include "db/Database.h"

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
    QString date;
    db::Columns answers;
    // What the subscriber wishes to give from now on.
    Rials amount = 0;
    Id periodType = 0;
    /// False while those two are as the sheet has offered them: somebody may have changed the subscription since.
    bool hasWish = false;
};

/// Stores the sheet in the place of `edited`, or as a new one for 0, and answers its key. A wish that changes the
/// monthly value is passed on to the subscription; one that the survey held already is not passed on again.
std::optional<Id> save(const Sheet& sheet, Id edited);
/// What the survey has changed in its subscription stays.
Outcome remove(Id survey);

/// A row for each agent over the surveys of `where`: `SumNumber`, `SumChangeArzesh`, a score out of 20 for each of
/// five questions, such as `NomrehNazm`, and their mean under the weights of Setting.ini, `NomrehKol`.
db::Table scores(const Sql& where);

} // namespace surveys
