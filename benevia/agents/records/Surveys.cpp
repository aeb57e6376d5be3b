#include "agents/records/Surveys.h"

#include "core/VRVar.h"
#include "db/Log.h"
#include "donors/records/Lookups.h"
#include "frame/records/AccType.h"
#include "receipts/records/PeriodValues.h"
#include "receipts/records/Periods.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakQueries.h"

namespace surveys {
namespace {

/// An expression: the name of the option that a survey has chosen.
QString answerTo(const QString& topic)
{
    return QString("(SELECT OptionName FROM ArzyabyOption WHERE OptionId = Arzyaby.%1TypeId)").arg(topic);
}

/// An amount without a period type counts once a year.
Rials monthly(Rials amount, Id periodType)
{
    const Value value = monthlyValue(periodType, amount);
    return (value.isNull() ? monthlyValue(Id(PeriodType::Yearly), amount) : value).number();
}

/// Passes the wish on to the subscription, and answers by how much it changes the monthly value.
Rials passOnWish(const db::Row& subscription, Rials amount, Id periodType)
{
    const Rials change =
        monthly(amount, periodType) - monthly(subscription.number("Amount"), subscription.number("GhabzTypeId"));
    if (change != 0 && !TEshterak(subscription.number("EshterakId")).setTerms(amount, periodType))
        throw Refusal("مبلغ اشتراک تغییر نکرد و ارزیابی ذخیره نشد.");
    return change;
}

bool holdsWish(const db::Columns& columns)
{
    return std::ranges::any_of(
        columns, [](const auto& column) { return column.first == "Amount" || column.first == "GhabzTypeId"; });
}

Id store(const Sheet& sheet, Id edited)
{
    const db::Row subscription = db::queryRow(subscriptions::list(equals("Eshterak.EshterakId", sheet.subscription)));
    const db::Row before = db::find("Arzyaby", "ArzyabyId", edited);
    if (!subscription || (edited != 0 && !before))
        throw Refusal(subscription ? NoSuchSurveyText : "این اشتراک دیگر وجود ندارد.");
    const db::Columns edits = before ? db::editsSince(before, sheet.edit) : sheet.edit.entered;
    if (before && edits.empty())
        return edited;

    db::Columns columns = edits + db::Columns{{"RefId", sheet.subscription},
                                              {"PersonId", subscription["PersonId"]},
                                              {"MamorId", subscription["MamorId"]},
                                              {"AccTypeId", AccType::Eshterak},
                                              {"UserId", CurrentUserId},
                                              {"MosahebehKonandeh", UserFullName},
                                              {before ? "EditInfo" : "CreateInfo", TLib::UserInfo()}};
    // A new sheet proposes the subscription's own terms, which are no wish until they are changed.
    if (holdsWish(before ? edits : db::changedIn(sheet.edit))) {
        const auto wished = [&](const QString& column) {
            const auto edit = std::ranges::find(edits, column, &db::Columns::value_type::first);
            return edit == edits.end() ? before.number(column) : edit->second.number();
        };
        columns.emplace_back("ChangeAmount", passOnWish(subscription, wished("Amount"), wished("GhabzTypeId")));
    } else if (!before) {
        columns.emplace_back("ChangeAmount", 0);
    }

    if (!before)
        return db::insertNumbered("Arzyaby", "ArzyabyId", columns);
    db::update("Arzyaby", columns, equals("ArzyabyId", edited));
    return edited;
}

// Scores are reckoned in whole hundredths and weights in whole millionths, so that an exact half is seen as one.

struct Scored {
    QString topic;
    qint64 weight;
};

std::vector<Scored> scoredTopics()
{
    const auto whole = [](double weight) { return qRound64(weight * 1'000'000); };
    return {{"Barkhord", whole(ZaribBarkhord)},
            {"Etelaresani", whole(ZaribEtelaresani)},
            {"Nazm", whole(ZaribNazm)},
            {"Arastegi", whole(ZaribArastegi)},
            {"Rezayat", whole(ZaribRezayat)}};
}

qint64 score(const db::Row& agent, const QString& topic)
{
    return roundedQuotient(100 * agent.number("Sum" + topic), agent.number("SumNumber")) * 5;
}

qint64 weightedScore(const db::Row& agent)
{
    qint64 sum = 0;
    qint64 weights = 0;
    for (const auto& [topic, weight] : scoredTopics()) {
        sum += score(agent, topic) * weight;
        weights += weight;
    }
    return weights > 0 ? roundedQuotient(sum, weights) : 0;
}

} // namespace

Sql options(const QString& question)
{
    return Sql("SELECT OptionId, OptionName FROM ArzyabyOption WHERE OptionType = ? ORDER BY Sort, OptionId", question);
}

Sql list(const Sql& where)
{
    QStringList answers;
    for (const char* topic : {"Tamas", "Ashena", "Barkhord", "Morajee", "Nazm", "Etelaresani", "Arastegi", "Rezayat"})
        answers << answerTo(topic) + " AS " + topic + "TypeValue";
    return Sql(R"(SELECT Arzyaby.*, Person.Name, Person.Family, ? AS MamorVosol, GhabzTypeName, ?
                  FROM Arzyaby
                  LEFT JOIN Eshterak ON Eshterak.EshterakId = Arzyaby.RefId
                  LEFT JOIN Person ON Person.PersonId = Eshterak.PersonId
                  LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = Eshterak.GhabzTypeId
                  LEFT JOIN Mamor ON Mamor.MamorId = Arzyaby.MamorId
                  WHERE ? ORDER BY Arzyaby.Date DESC, Arzyaby.RefId DESC, ArzyabyId DESC)",
               Sql(agentName()), Sql(answers.join(", ")), where)
        .readingWhole("Arzyaby", "the surveys are found by any of their answers, and listed whole");
}

QString lastDate(Id subscription)
{
    return db::queryValue(Sql("SELECT MAX(Date) FROM Arzyaby WHERE RefId = ?", subscription)).text();
}

std::optional<Id> save(const Sheet& sheet, Id edited)
{
    Id key = 0;
    const Outcome saved = operation([&] {
        key = store(sheet, edited);
        TLib::SetLog("ثبت ارزیابی جدید", "ثبت و ویرایش ارزیابی مشترکین", "ذخیره", "Arzyaby", key);
    });
    return saved ? std::optional(key) : std::nullopt;
}

Outcome remove(Id survey)
{
    return operation([&] { db::remove("Arzyaby", equals("ArzyabyId", survey)); });
}

db::Table scores(const Sql& where)
{
    QStringList answered, points, answers;
    for (const Scored& scored : scoredTopics()) {
        answered << scored.topic + "TypeId";
        points << QString("CAST(SUM(Surveys * %1.Sort) AS BIGINT) AS Sum%1").arg(scored.topic);
        answers << QString("LEFT JOIN ArzyabyOption %1 ON %1.OptionId = %1TypeId").arg(scored.topic);
    }
    // The surveys are first counted for each agent and each set of answers, from an index that holds them (so the
    // table is not read, and the options are looked up once for each set, not for each survey), then summed for each
    // agent in the order of the agents' keys, and named after.
    db::Table agents = db::query(Sql(R"(SELECT Scores.MamorId, CAST(SUM(Surveys) AS BIGINT) AS SumNumber,
                                               CAST(SUM(Changes) AS BIGINT) AS SumChangeArzesh, ?,
                                               MamorName, MamorFamily
                                        FROM (SELECT Arzyaby.MamorId, ?, COUNT(*) AS Surveys,
                                                     SUM(ChangeAmount) AS Changes
                                              FROM Arzyaby WHERE Arzyaby.MamorId IS NOT NULL AND ?
                                              GROUP BY Arzyaby.MamorId, ?) Scores
                                        ? LEFT JOIN Mamor ON Mamor.MamorId = Scores.MamorId
                                        GROUP BY Scores.MamorId, MamorName, MamorFamily ORDER BY Scores.MamorId)",
                                     Sql(points.join(", ")), Sql(answered.join(", ")), where, Sql(answered.join(", ")),
                                     Sql(answers.join(' '))));
    for (const Scored& scored : scoredTopics()) {
        agents = agents.withColumn("Nomreh" + scored.topic,
                                   [&](const db::Row& agent) { return score(agent, scored.topic) / 100.0; });
    }
    return agents.withColumn("NomrehKol", [](const db::Row& agent) { return weightedScore(agent) / 100.0; });
}

} // namespace surveys
