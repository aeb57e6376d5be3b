#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/People.h"
#include "demo/Rows.h"

namespace demo {
namespace {

enum Sex { Female, Male };

struct Entry {
    const char* name;
    const char* family;
    const char* father;
    Sex sex;
    const char* job;
};

/// Donors 101, 201 and so on. They live on the six routes in turn.
const std::vector<Entry> entries = {
    {"محمد", "حسینی", "علی", Male, "بازرگان"},         {"فاطمه", "موسوی", "حسین", Female, "دبیر"},
    {"علی", "محمدی", "رضا", Male, "مهندس عمران"},      {"مریم", "رحیمی", "احمد", Female, "پزشک"},
    {"حسین", "کاظمی", "تقی", Male, "فرش فروش"},        {"زینب", "اکبری", "محمود", Female, "خانه دار"},
    {"امیر", "قاسمی", "ناصر", Male, "داروساز"},        {"نرگس", "صالحی", "جواد", Female, "پرستار"},
    {"مصطفی", "نوری", "کریم", Male, "نانوا"},          {"لیلا", "شریفی", "مجید", Female, "وکیل"},
    {"احمد", "یزدانی", "اصغر", Male, "بازنشسته"},      {"سارا", "طاهری", "بهرام", Female, "دانشجو"},
    {"محسن", "عباسی", "یوسف", Male, "قناد"},           {"معصومه", "فرهادی", "عباس", Female, "خیاط"},
    {"پرویز", "گودرزی", "منوچهر", Male, "کتاب فروش"},  {"الهام", "زمانی", "سعید", Female, "حسابدار"},
    {"یوسف", "چراغی", "ابراهیم", Male, "راننده"},      {"شیرین", "پناهی", "خسرو", Female, "مترجم"},
    {"داوود", "ملکی", "اسماعیل", Male, "طلافروش"},     {"ژاله", "وحیدی", "هوشنگ", Female, "استاد دانشگاه"},
    {"مرتضی", "سلطانی", "باقر", Male, "کشاورز"},       {"آزاده", "باقری", "فریدون", Female, "معمار"},
    {"بهروز", "امینی", "پرویز", Male, "دندانپزشک"},    {"طاهره", "نجفی", "مهدی", Female, "خانه دار"},
    {"کامران", "رستمی", "سهراب", Male, "برنامه نویس"}, {"مهناز", "خسروی", "ایرج", Female, "کارمند بانک"},
    {"ابراهیم", "میرزایی", "غلام", Male, "نجار"},      {"هانیه", "سعیدی", "محسن", Female, "طراح"},
    {"فرهاد", "انصاری", "جمشید", Male, "پیمانکار"},    {"راضیه", "هاشمی", "مرتضی", Female, "آموزگار"},
    {"منصور", "شجاعی", "نصرت", Male, "رستوران دار"},   {"پروین", "اسدی", "حبیب", Female, "بازنشسته"},
    {"علیرضا", "محمدی", "حمید", Male, "کارمند"},       {"نسرین", "غفاری", "کاظم", Female, "ماما"},
    {"بهمن", "لطفی", "رحمان", Male, "تعمیرکار"},       {"گلناز", "عزیزی", "فرامرز", Female, "عکاس"},
    {"صادق", "مرادی", "جعفر", Male, "عطار"},           {"مینا", "ثابتی", "داریوش", Female, "روانشناس"},
    {"هادی", "ذاکری", "یحیی", Male, "چاپخانه دار"},    {"محمد", "حسینی", "علی", Male, ""},
};

/// Nine digits and their check digit.
QString nationalCode(int n)
{
    const QString digits = QString::number(123'000'000 + n * 7'919);
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digits[i].digitValue() * (10 - i);
    const int rest = sum % 11;
    return digits + QString::number(rest < 2 ? rest : 11 - rest);
}

/// Every thirteenth donor, from the first, has a birthday today.
QString birthDate(int n)
{
    const QString dayOfYear = daysAgo(n % 13 == 1 ? 0 : n * 9).mid(4).replace("/12/30", "/12/29");
    return QString::number(1330 + n * 17 % 50) + dayOfYear;
}

void insertDonor(int n)
{
    const Entry& entry = entries.at(n - 1);
    const Donor person = donor(branchKey(n));
    const QString registered = daysAgo(1'520 - n * 20);
    const bool hasOffice = n % 4 == 1;
    db::insert("Person",
               madeOn(registered) + db::Columns{
                                        {"PersonId", person.id},
                                        {"BranchId", 1},
                                        {"Name", person.name},
                                        {"Family", person.family},
                                        {"FatherName", entry.father},
                                        {"PreNameId", entry.sex == Male ? 1 : 2},
                                        {"PostNameId", n % 10 == 5 ? Value(1) : none},
                                        {"Sex", entry.sex},
                                        {"Marrid", n % 6 != 0},
                                        {"NationalCode", nationalCode(n)},
                                        {"IdCertNo", QString::number(100 + n * 37)},
                                        {"RateId", (n - 1) % 3 + 1},
                                        {"BirthDate", birthDate(n)},
                                        {"Job", entry.job},
                                        {"Address", person.address},
                                        {"Tell", person.phone},
                                        {"Mobile", person.mobile},
                                        {"OfficeTell", hasOffice ? Value(QString("021000%1").arg(50'000 + n)) : none},
                                        {"OfficeAddr", hasOffice ? Value(QString("پاساژ مهر، واحد %1").arg(n)) : none},
                                        {"Title", (entry.sex == Male ? "جناب آقای " : "سرکار خانم ") + person.fullName},
                                        {"Shenaseh", QString::number(700'000 + n)},
                                        {"Accept", n != 38},
                                        {"UserId", n % 3 == 0 ? clerkUser : sampleUser},
                                        {"InsertDate", registered},
                                        {"Year", solarYearOf(registered)},
                                    });
}

void classify()
{
    insertNames("Tag", {"حامی ایتام", "همیار رمضان", "کسبه بازار"});
    insertRows("PersonTag", {"PersonId", "TagId"},
               {{101, 1}, {101, 3}, {201, 1}, {401, 1}, {501, 3}, {601, 2}, {901, 2}, {1901, 3}});

    insertRows("Groups", {"GroupId", "GroupName", "ParentId", "SortId"},
               {
                   {1, "اصناف", 0, 1},
                   {2, "بازاریان", 1, 1},
                   {3, "مواد غذایی", 1, 2},
                   {4, "کادر درمان", 0, 2},
                   {5, "فرهنگیان", 0, 3},
               });
    insertRows("PersonGroup", {"PersonId", "GroupId"},
               {{101, 1}, {101, 2}, {501, 1}, {501, 2}, {901, 1}, {901, 3}, {401, 4}, {801, 4}, {201, 5}, {3001, 5}});

    insertNames("Property", {"زمان مناسب تماس", "معرف"});
    insertRows("PersonProperty", {"PersonId", "PropertyId", "PropertyValue"},
               {{101, 1, "صبح"}, {101, 2, "حسین کاظمی"}, {201, 1, "عصر"}, {401, 1, "عصر"}});
}

void keepInTouch()
{
    insertNames("YadAvariType", {"تماس تلفنی", "پیگیری پرداخت", "ارسال تقدیرنامه"});
    insertRows("YadAvari",
               {"YadAvariId", "YadAvariTypeId", "Date", "AccTypeId", "RefId", "PersonId", "UserId", "Active", "Cmnt"},
               {
                   {1, 1, daysAgo(0), 7, 101, 101, 1, 1, "دعوت به جشن نیکوکاری"},
                   {2, 2, daysAgo(1), 1, 2, 201, none, 1, "قبض ماه گذشته پرداخت نشده است"},
                   {3, 1, daysAgo(-3), 2, sampleBox, 101, 2, 1, "هماهنگی زمان تخلیه قلک"},
                   {4, 3, daysAgo(12), 7, 401, 401, 1, 0, "تقدیرنامه پایان سال"},
               });
    insertRows("LogCall", {"LogCallId", "PersonId", "TableName", "TableId", "Date", "Time", "Comment"},
               {
                   {1, 101, "Person", 101, daysAgo(20), "10:05:00", "تشکر بابت کمک به ایتام"},
                   {2, 101, "Eshterak", sampleSubscription, daysAgo(9), "11:40:00", "مامور صبح ها مراجعه کند"},
                   {3, 101, "Gholak", sampleBox, daysAgo(4), "09:20:00", "قلک پر شده است"},
                   {4, 201, "Person", 201, daysAgo(2), "16:10:00", "پاسخ نداد"},
               },
               {{"BranchId", 1}, {"UserId", sampleUser}, {"CallUser", adminName}});
}

} // namespace

Donor donor(Id id)
{
    const int n = (id == duplicateDonor ? sampleDonor : id) / 100;
    const Entry& entry = entries.at(id / 100 - 1);
    const Street home = street((n - 1) % 6 + 1);
    return {.id = id,
            .name = entry.name,
            .family = entry.family,
            .fullName = QString("%1 %2").arg(entry.name, entry.family),
            .mobile = QString("0900100%1").arg(1'000 + n * 111),
            .phone = QString("021000%1").arg(10'000 + n * 213),
            .address = QString("%1، کوچه %2، پلاک %3").arg(home.name).arg(n % 9 + 1).arg(n * 7 % 60 + 2),
            .street = home,
            .placeOnRoute = (n - 1) / 6 + 1};
}

void fillDonors()
{
    insertRows("PreNames", {"PreNameId", "PreNameText"}, {{1, "آقای"}, {2, "خانم"}, {3, "دکتر"}, {4, "مهندس"}});
    insertRows("PostNames", {"PostNameId", "PostNameText"}, {{1, "و خانواده"}, {2, "و همکاران"}});
    insertNames("Rate", {"ویژه", "مهم", "عادی"});
    for (int n = 1; n <= std::ssize(entries); ++n)
        insertDonor(n);
    classify();
    keepInTouch();
}

} // namespace demo
