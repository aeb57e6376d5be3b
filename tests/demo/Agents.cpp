#include "demo/Chapters.h"
#include "demo/People.h"
#include "demo/Rows.h"

namespace demo {
namespace {

const std::vector<Street> streets = {
    {1, "خیابان آزادی", 1, 1, 1, 1.0},  //
    {2, "خیابان حافظ", 1, 3, 4, 1.25},  //
    {3, "خیابان سعدی", 2, 1, 4, 1.0},   //
    {4, "بلوار کشاورز", 2, 3, 1, 0.75}, //
    {5, "خیابان فردوسی", 5, 5, 4, 1.5}, //
    {6, "خیابان بهار", 1, 5, 1, 1.0},
};

} // namespace

Street street(Id id)
{
    return streets.at(id - 1);
}

void fillAgents()
{
    insertRows("Mamor",
               {"MamorId", "MamorName", "MamorFamily", "FatherName", "Mobile", "SaleVorod", "Active", "MGhabz",
                "MGholak", "MOrderCash", "Address"},
               {
                   {1, "رضا", "احمدی", "حسن", "09002000001", 1392, 1, 1, 1, 1, "خیابان آزادی، کوچه نسترن"},
                   {2, "جواد", "بهرامی", "علی", "09002000002", 1396, 1, 1, 0, 0, "خیابان سعدی، کوچه مهر"},
                   {3, "سعید", "توکلی", "اکبر", "09002000003", 1398, 1, 0, 1, 0, "خیابان حافظ، کوچه سرو"},
                   {4, "مجید", "جعفری", "محمود", "09002000004", 1400, 1, 0, 0, 1, "خیابان بهار، کوچه یاس"},
                   {5, "ناصر", "حیدری", "قاسم", "09002000005", 1401, 1, 1, 1, 0, "بلوار کشاورز، کوچه لاله"},
                   {6, "کاظم", "دهقان", "رحیم", "09002000006", 1390, 0, 1, 0, 0, "خیابان فردوسی، کوچه امید"},
               });

    db::execute("UPDATE Mamor SET IdCertNo = CAST(200 + 37 * MamorId AS TEXT), NationalCode = '124000000' || MamorId,"
                " Phone = '0210002000' || MamorId, CodePosti = '111112000' || MamorId");

    for (const Street& each : streets)
        db::insert("Street", {{"StreetId", each.id},
                              {"StreetName", each.name},
                              {"MamorVosoolId", each.collector},
                              {"MamorTakhliehId", each.emptier},
                              {"MamorTahvilId", each.deliverer},
                              {"Difficulty", each.difficulty}});
    insertRows("Street", {"StreetId", "StreetName", "Active"}, {{7, "خیابان مولوی", 1}, {8, "بازار قدیم", 0}});
}

} // namespace demo
