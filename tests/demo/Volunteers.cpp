#include "db/Pictures.h"
#include "demo/Chapters.h"
#include "demo/Rows.h"

#include <QBuffer>
#include <QImage>

namespace demo {
namespace {

/// A sheet with grey bars for its lines of writing.
QByteArray scannedLetter()
{
    QImage sheet(210, 297, QImage::Format_Grayscale8);
    sheet.fill(240);
    for (int y = 40; y < 260; ++y)
        if (y % 20 < 6)
            std::fill(sheet.scanLine(y) + 24 + y / 20 % 4 * 18, sheet.scanLine(y) + 186, 150);
    QBuffer file;
    sheet.save(&file, "JPEG");
    return file.data();
}

} // namespace

void fillVolunteers()
{
    insertNames("vo_FamilyType", {"همراهی خانواده", "مستقل"});
    insertNames("vo_SocialType", {"بسیار خوب", "خوب", "متوسط"});
    insertNames("vo_CulturalType", {"دانشگاهی", "حوزوی", "عمومی"});
    insertNames("vo_CoverType", {"رسمی", "ساده"});
    insertNames("vo_FinancialType", {"خوب", "متوسط"});
    insertNames("vo_QualityType", {"عالی", "خوب", "قابل قبول"});
    insertNames("vo_PicType", {"کارت ملی", "شناسنامه", "مدرک تحصیلی"});
    insertRows("vo_Activity", {"ActivityId", "ActivityName", "ParentId", "SortId"},
               {
                   {1, "امدادرسانی", 0, 1},
                   {2, "بسته بندی ارزاق", 1, 1},
                   {3, "توزیع", 1, 2},
                   {4, "آموزش", 0, 2},
                   {5, "تدریس خصوصی", 4, 1},
               });
    insertRows("vo_Skill", {"SkillId", "SkillName", "ParentId", "SortId"},
               {
                   {1, "فنی", 0, 1},
                   {2, "رانندگی", 1, 1},
                   {3, "کار با رایانه", 1, 2},
                   {4, "درمانی", 0, 2},
                   {5, "کمک های اولیه", 4, 1},
               });
    insertRows("vo_Projeh", {"ProjehId", "ProjehName", "StartDate", "EndDate", "ProjehAddress"},
               {
                   {1, "توزیع ارزاق زمستانه", daysAgo(30), daysAgo(-20), "انبار مرکزی، خیابان مولوی"},
                   {2, "جشن نوشت افزار", daysAgo(120), daysAgo(105), "فرهنگسرای بهار"},
               });

    insertRows("vo_Volunteer",
               {"PersonId", "VolunteerId", "FamilyTypeId", "SocialTypeId", "CultureTypeId", "CoverTypeId",
                "FinancialTypeId", "Active", "Comment"},
               {
                   {101, 1, 1, 1, 1, 1, 1, 1, "پنجشنبه ها با وانت شخصی در دسترس است"},
                   {801, 2, 2, 1, 1, 2, 2, 1, "همکاری در اردوهای درمانی"},
                   {1201, 3, 1, 2, 1, 2, 2, 1, "تدریس ریاضی به دانش آموزان"},
                   {2501, 4, 2, 3, 3, 1, 1, 0, "فعلا در شهر دیگری ساکن است"},
               });
    insertRows("vo_VolunteerActivity", {"PersonId", "ActivityId"},
               {{101, 1}, {101, 3}, {801, 1}, {801, 2}, {1201, 4}, {1201, 5}});
    insertRows("vo_VolunteerSkill", {"PersonId", "SkillId"},
               {{101, 1}, {101, 2}, {801, 4}, {801, 5}, {2501, 1}, {2501, 3}});
    insertRows("vo_VolunteerProjeh", {"PersonId", "ProjehId", "ActivityId", "QualityTypeId", "MajmoeSaat", "MajmoeDay"},
               {{101, 1, 3, 1, 24, 6}, {101, 2, 2, 2, 10, 2}, {801, 1, 2, 1, 16, 4}, {1201, 2, 5, 2, 12, 3}});
    insertRows("vo_VolunteerPic", {"VolunteerPicId", "PersonId", "PicTypeId"}, {{1, 101, 1}, {2, 801, 3}});
    TLib::SavePic(scannedLetter(), "vo_VolunteerPic", "Pic", "VolunteerPicId", 2);
}

} // namespace demo
