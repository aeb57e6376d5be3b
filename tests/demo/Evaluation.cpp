#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/People.h"
#include "demo/Rows.h"

namespace demo {
namespace {

struct Survey {
    Id subscription;
    int age;
    /// Points from 1 to 4.
    int conduct, visits, punctuality, informing, appearance, satisfaction;
};

const std::vector<Survey> surveys = {
    {1, 0, 4, 4, 4, 3, 4, 4},  //
    {2, 2, 4, 3, 2, 3, 4, 3},  //
    {3, 3, 3, 3, 3, 2, 3, 3},  //
    {5, 9, 2, 2, 1, 2, 3, 2},  //
    {7, 16, 4, 4, 3, 4, 4, 4}, //
    {10, 27, 4, 3, 4, 3, 3, 4},
};

void insertSurvey(const Survey& survey)
{
    const db::Row subscription = db::find("Eshterak", "EshterakId", survey.subscription);
    const QString date = daysAgo(survey.age);
    // The options of a question are numbered from its own multiple of ten.
    db::insertNumbered("Arzyaby", "ArzyabyId",
                       madeOn(date) + db::Columns{
                                          {"RefId", survey.subscription},
                                          {"PersonId", subscription["PersonId"]},
                                          {"AccTypeId", 1},
                                          {"MamorId", street(subscription.number("StreetId")).collector},
                                          {"Date", date},
                                          {"TamasTypeId", 6},
                                          {"AshenaTypeId", 11 + survey.subscription % 4},
                                          {"BarkhordTypeId", 20 + survey.conduct},
                                          {"MorajeeTypeId", 30 + survey.visits},
                                          {"NazmTypeId", 40 + survey.punctuality},
                                          {"EtelaresaniTypeId", 50 + survey.informing},
                                          {"ArastegiTypeId", 60 + survey.appearance},
                                          {"RezayatTypeId", 70 + survey.satisfaction},
                                          {"GhabzTypeId", subscription["GhabzTypeId"]},
                                          {"Amount", subscription["Amount"]},
                                          {"ChangeAmount", 0},
                                          {"UserId", sampleUser},
                                          {"MosahebehKonandeh", adminName},
                                      });
}

struct Remark {
    Id kind;
    Id agent;
    int age;
    const char* line;
    Id reference;
    Id donor;
    const char* comment;
};

void insertRemarks(const QString& table, const QStringList& kinds, const std::vector<Remark>& remarks)
{
    insertNames(table + "Type", kinds);
    for (const Remark& remark : remarks) {
        const QString date = daysAgo(remark.age);
        db::insertNumbered(table, table + "Id",
                           madeOn(date) + db::Columns{{table + "TypeId", remark.kind},
                                                      {"MamorId", remark.agent},
                                                      {"Date", date},
                                                      {"Year", solarYearOf(date)},
                                                      {"Type", remark.line},
                                                      {"TypeId", remark.reference},
                                                      {"PersonId", remark.donor},
                                                      {"Comment", remark.comment},
                                                      {"UserId", sampleUser}});
    }
}

} // namespace

void fillEvaluation()
{
    for (const Survey& survey : surveys)
        insertSurvey(survey);
    insertRemarks("Tashvigh", {"رضایت دهشمند", "جذب مشترک جدید"},
                  {
                      {1, 1, 0, "مشترکین", 1, 101, "دهشمند از خوش قولی مامور تشکر کرد"},
                      {2, 2, 11, "مشترکین", 10, 1001, "معرفی مشترک شش ماهه"},
                      {1, 4, 5, "قبوض موردی", 901, 2801, "تحویل قبض در همان روز"},
                  });
    insertRemarks("Takhalof", {"تاخیر در مراجعه", "تاخیر در واریز"},
                  {
                      {1, 1, 4, "قلک هدایا", sampleBox, 101, "قلک دو هفته دیرتر تخلیه شد"},
                      {2, 5, 9, "مشترکین", 5, 501, "وجه قبض با تاخیر واریز شد"},
                  });
}

} // namespace demo
