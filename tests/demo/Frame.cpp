#include "demo/Chapters.h"
#include "demo/Rows.h"

namespace demo {

void fillFrame()
{
    db::insert("Branch", {{"BranchId", 2}, {"BranchName", "شعبه شرق"}});
    insertRows("GroupUser", {"GroupUserId", "GroupName", "Comment"},
               {
                   {2, "کارمندان پذیرش", "ثبت دهشمندان و صدور قبوض"},
                   {3, "حسابداری", "گزارش شیفت و حساب ماموران"},
               });
    // Plain passwords, which the first login replaces: a digest would cost more time than all the other rows.
    insertRows("Users", {"UserId", "UserName", "Password", "GroupUserId", "Name", "Family"},
               {
                   {1, "admin", "admin", 1, "مهدی", "رضوی"},
                   {2, "karimi", "karimi", 2, "زهرا", "کریمی"},
                   {3, "naderi", "naderi", 2, "سمیه", "نادری"},
                   {4, "sadeghi", "sadeghi", 3, "حمید", "صادقی"},
               });

    db::update("PardakhtType", {{"Kol", 11}, {"Moien", 1}, {"Tafsily", 101}}, "PardakhtTypeId = 1");
    insertRows("PardakhtType", {"PardakhtTypeId", "PardakhtTypeName", "Kol", "Moien", "Tafsily"},
               {
                   {2, "کارتخوان", 11, 2, 201},
                   {3, "واریز به حساب", 11, 2, 202},
                   {4, "چک", 12, 1, 301},
               });
    insertRows("Hesab", {"HesabId", "HesabName", "Kol", "Moien", "Tafsily"},
               {
                   {1, "کمک های عمومی", 41, 1, 1},
                   {2, "حمایت از ایتام", 41, 2, 1},
                   {3, "درمان بیماران", 41, 3, 1},
                   {4, "هدایای غیرنقدی", 42, 1, 1},
               });
    insertRows("HesabDetail", {"HesabDetailId", "HesabId", "HesabDetailName", "DetailTypeId", "DefaultValue"},
               {
                   {1, 2, "نام فرزند معنوی", 1, ""},
                   {2, 2, "تعداد ماه", 2, "1"},
                   {3, 2, "تاریخ شروع", 6, ""},
                   {4, 2, "ارسال گزارش", 7, ""},
               });

    insertRows("Matn", {"MatnId", "MatnText"},
               {
                   {1, "از همراهی شما در یاری نیازمندان سپاسگزاریم."},
                   {2, "تو نیکی می کن و در دجله انداز، که ایزد در بیابانت دهد باز"},
               });
    insertNames("HazfType", {"تغییر نشانی", "مشکل مالی", "سفر", "درخواست دهشمند"});
    db::insert(
        "Ahadis",
        {{"ID", 1}, {"Goyandeh", "سعدی"}, {"MatnFarsi", "عبادت به جز خدمت خلق نیست"}, {"Sanad", "بوستان، باب اول"}});
}

} // namespace demo
