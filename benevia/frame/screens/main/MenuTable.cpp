#include "frame/screens/main/MenuTable.h"

namespace {

constexpr Opens page = Opens::AsPage;
constexpr Opens dialog = Opens::AsDialog;

const TopMenu donors{
    "امور دهشمندان",
    {
        {"ATagList", "کلید واژه ها", "TagListForm", dialog},
        {"AGroupList", "گروه ها", "GroupListForm", dialog},
        {"APropertyList", "ویژگی ها", "PropertyListForm", dialog},
        {"APreName", "پیش وندها", "PreNameListForm", dialog},
        {"APostName", "پس وندها", "PostNameListForm", dialog},
        {"ARateList", "میزان اهمیت", "RateListForm", dialog},
    },
    {
        {"APersonList", "لیست دهشمندان (Alt+D)", "PersonListForm", page, "Alt+D"},
        {"APersonDoc", "پرونده دهشمند (Alt+F)", "PersonDocForm", dialog, "Alt+F"},
        {"APersonNew", "دهشمند جدید (Alt+Z)", "PersonNewForm", dialog, "Alt+Z"},
        {"AEdghamList", "عملیات یکسان سازی (Alt+X)", "EdghamListForm", page, "Alt+X"},
        {"APersonOperation", "عملیات دهشمندان (Alt+C)", "PersonOperationForm", page, "Alt+C"},
        {"APersonSearch", "جستجوی دهشمندان (Alt+V)", "PersonSearchForm", dialog, "Alt+V"},
    },
};

const TopMenu oneOff{
    "قبوض موردی",
    {
        {"AGirandehList", "تحويل گيرندگان", "GirandehListForm", dialog},
        {"AHesabList", "حساب ها", "HesabListForm", dialog},
        {"AHesabDetail", "جزئيات حساب ها", "HesabDetailForm", dialog},
        {"aKalaGroup", "گروه کالا", "KalaGroupForm", dialog},
        {"aKala", "کالا", "KalaForm", dialog},
    },
    {
        {"ACashList", "ليست قبوض (Alt+Q)", "CashListForm", page, "Alt+Q"},
        {"ACashNew", "قبض جديد (Alt+W)", "CashEditForm", dialog, "Alt+W", "", "CashDetailsForm"},
        {"ACashDetail", "جزئيات قبض  (Alt+E)", "CashDetailsForm", dialog, "Alt+E"},
        {"aCashMamorAcc", "پرونده مامور تحویل", "CashMamorAccForm", page},
        {"APayerList", "پرداخت کنندگان (\\+Alt)", "PayerListForm", page, "Alt+\\"},
        {"aDonorCashList", "قبوض دهشمند", "DonorCashListForm", dialog},
        {"ACashReport", "عملیات قبوض (Alt+A)", "CashOperationForm", page, "Alt+A"},
        {"ACashSearch", "جستجوي قبوض (Alt+S)", "CashSearchForm", dialog, "Alt+S"},
    },
};

const TopMenu subscriptions{
    "امور مشتركين",
    {
        {"aStreet", "لیست خیابان ها", "StreetForm", dialog},
    },
    {
        {"AEshterakList", "ليست مشتركين (Alt+R)", "EshterakListForm", page, "Alt+R"},
        {"AEshterakNew", "ثبت اشتراك جديد (Alt+T)", "EshterakEditForm", dialog, "Alt+T"},
        {"AEshterakDoc", "پرونده مشترك (Alt+Y)", "EshterakForm", dialog, "Alt+Y"},
        {"AMamorAccGhabz", "پرونده مامور وصول (Alt+U)", "MamorAccForm", page, "Alt+U"},
        {"AGhabzCreate", "ايجاد قبوض (Alt+G)", "GhabzCreateForm", page, "Alt+G"},
        {"AGhabzOperation", "عمليات قبوض (Alt+H)", "GhabzOperationForm", page, "Alt+H"},
        {"AEshterakOperation", "عمليات مشتركين (Alt+J)", "EshterakOperationForm", page, "Alt+J"},
        {"AEshterakSearch", "جستجوي مشتركين (Alt+N)", "EshterakSearchForm", dialog, "Alt+N"},
    },
};

const TopMenu boxes{
    "قلک هدایا",
    {
        {"aGholakType", "انواع قلک", "GholakTypeForm", dialog},
        {"aGholakStreet", "لیست خیابان ها", "GholakStreetForm", dialog},
    },
    {
        {"aGholakList", "لیست قلکها (Alt+I)", "GholakListForm", page, "Alt+I"},
        {"aGholakRequest", "درخواست قلک", "GholakRequestListForm", page},
        {"aTahvilList", "لیست تحویل گیرندگان", "TahvilListForm", page},
        {"aTahvilGholak", "ثبت تحویل قلک (Alt+O)", "TahvilGholakForm", dialog, "Alt+O"},
        {"aGholak", "پرونده قلک (Alt+P)", "GholakFolderForm", dialog, "Alt+P"},
        {"aTahvilFolder", "پرونده تحویل گیرنده", "TahvilFolderForm", dialog},
        {"aGholakMamorAcc", "پرونده مامور تخلیه (Alt+[ )", "GholakMamorAccForm", page, "Alt+["},
        {"aGholakGhabzCreate", "ایجاد قبوض تخلیه (Alt+] )", "GholakGhabzCreateForm", page, "Alt+]"},
        {"aGholakGroupList", "دسته قبض", "GholakGroupListForm", page},
        {"aShomaresh", "شمارش قلک", "ShomareshForm", page},
        {"aGholakOperation", "عملیات تحویل گیرندگان (Alt+K)", "GholakOperationForm", page, "Alt+K"},
        {"aGholakGhabzOperation", "عملیات قبوض تخلیه (Alt+L)", "GholakGhabzOperationForm", page, "Alt+L"},
        {"aGholakSearch", "جستجوی اطلاعات قلک (Alt+M)", "GholakSearchForm", dialog, "Alt+M"},
    },
};

const TopMenu orders{
    "تاج گل",
    {
        {"aCeremonyOwner", "مرحوم/صاحب مجلس", "CeremonyOwnerListForm", dialog},
        {"aPlaceList", "مکان ها", "PlaceListForm", dialog},
        {"aProductList", "محصولات", "ProductListForm", dialog},
        {"aProductType", "انواع محصول", "ProductTypeListForm", dialog},
        {"aCeremonyType", "انواع مراسم", "CeremonyTypeListForm", dialog},
        {"aCeremonyGroup", "گروه مراسم", "CeremonyGroupForm", dialog},
        {"aPOrderSetting", "تنظیمات تاج گل", "OrderSettingForm", dialog},
        {"aNahveSefaresh", "نحوه سفارش", "NahveSefareshForm", dialog},
    },
    {
        {"aOrderList", "سفارشات تاج گل", "OrderListForm", page},
        {"aOrderGhabzDetails", "جزئیات قبض", "OrderGhabzDetailsForm", dialog},
        {"aOrderMamorAcc", "پرونده مامور تحویل", "POrderMamorAccForm", page},
        {"aOrdererList", "سفارش دهندگان", "POrdererListForm", page},
        {"aOrderGhabzReport", "عملیات قبوض", "POrderGhabzOperationForm", page},
        {"aOrderReport", "گزارش از سفارشات", "POrderOperationForm", page, "", "عملیات سفارشات"},
        {"aCeremony", "مراسم ها", "CeremonyListForm", page},
        {"aCeremonyOwnerReport", "گزارش به صاحب مجلس", "CeremonyOwnerReportForm", dialog},
        {"aOrderSearch", "جستجو سفارشات", "POrderSearchForm", page},
    },
};

const TopMenu sacrifice{
    "خدمات ذبح",
    {
        {"aAnimalType", "انواع دام", "AnimalTypeListForm", dialog},
        {"aZebhBabat", "انواع ذبح", "ZebhBabatListForm", dialog},
        {"aZebhPrice", "حداقل قیمت انواع ذبح", "ZebhPriceForm", dialog},
        {"aOrderSetting", "تنظیمات ذبح", "ZOrderSettingForm", dialog},
    },
    {
        {"aPeriodZOrder", "مشترکین ذبح", "ZebhEshterakListForm", page},
        {"aZOrderList", "سفارشات ذبح", "ZOrderListForm", page},
        {"aEshterakZebhFolder", "پرونده مشترکین", "ZebhEshterakFolderForm", dialog},
        {"aGroupCreatePeriodGhabz", "ايجاد قبوض مشترکین", "ZebhEshterakGhabzCreateForm", page},
        {"aZOrderGhabzDetails", "جزئیات قبض", "ZOrderGhabzDetailsForm", dialog},
        {"aZOrderMamorAcc", "پرونده مامور تحویل", "ZOrderMamorAccForm", page},
        {"aZOrdererList", "سفارش دهندگان", "ZOrdererListForm", page},
        {"aZebhEshterakOperation", "عملیات مشترکین ذبح", "ZebhEshterakOperationForm", page},
        {"aZOrderGhabzReport", "عملیات قبوض ذبح", "ZOrderGhabzOperationForm", page},
        {"aZOrderSearch", "جستجو سفارشات", "ZOrderSearchForm", page},
    },
};

const TopMenu volunteers{
    "داوطلبان",
    {
        {"aCover", "شرایط ظاهری", "CoverForm", dialog},
        {"aFamily", "شرایط خانوادگی", "FamilyForm", dialog},
        {"aCulture", "شرایط فرهنگی", "CulturalForm", dialog},
        {"aFinancial", "شرایط مالی", "FinancialForm", dialog},
        {"aSocial", "روابط اجتماعی", "SocialForm", dialog},
        {"aPicType", "انواع اصل مدرک", "PicTypeForm", dialog},
        {"aQuality", "کیفیت اجرایی", "QualityForm", dialog},
        {"aSkill", "انواع مهارت ها", "SkillForm", dialog},
        {"aActivity", "انواع فعالیت ها", "ActivityForm", dialog},
    },
    {
        {"aVolunteerList", "لیست داوطلبان", "VolunteerListForm", page},
        {"aVolunteerNew", "داوطلب جدید", "VolunteerEditForm", dialog},
        {"aVolunteerFolder", "پرونده داوطلب", "VolunteerFolderForm", dialog},
        {"aProjehList", "پروژه ها", "ProjehListForm", page},
        {"aVolunteerOperation", "عملیات داوطلبان", "VolunteerOperationForm", page},
        {"aVolunteerSearch", "جستجوی داوطلبان", "VolunteerSearchForm", dialog},
    },
};

const TopMenu agents{
    "امور ماموران",
    {
        {"aTakhalofType", "انواع تخلف", "TakhalofTypeForm", dialog},
        {"aTashvighType", "انواع عملکرد تشویقی", "TashvighTypeForm", dialog},
    },
    {
        {"aMamorList", "لیست ماموران", "MamorForm", page},
        {"aMamorStreet", "خیابان های ماموران", "MamorStreetListForm", page},
        {"aTakhalof", "تخلفات ماموران", "TakhalofListForm", page},
        {"aTashvigh", "تشویق ماموران", "TashvighListForm", page},
        {"AArzyaby", "ارزیابی ماموران (Alt+B)", "ArzyabyListForm", page, "Alt+B"},
    },
};

const TopMenu baseData{
    "اطلاعات اولیه",
    {},
    {
        {"aHazfType", "انواع حذف", "HazfTypeForm", dialog},
        {"aMatn", "متن قبوض", "MatnForm", page},
        {"APardakhtType", "نحوه پرداخت", "PardakhtTypeForm", dialog},
        {"aYadAvariType", "انواع یادآوری", "YadAvariTypeForm", dialog},
    },
};

const TopMenu sms{
    "ارسال پیامک",
    {
        {"aSMSLine", "تنظیمات خطوط پیامک", "SMSLineForm", page, "", "تنظیمات خطوط"},
        {"aSMSSetting", "تنظیمات اولیه", "SMSSettingForm", dialog},
        {"aSMSTemplate", "پیامک های اتوماتیک", "SMSAutoForm", page},
    },
    {
        {"aSMSSend", "پیامک های ارسالی", "SMSSendForm", page},
        {"aSMSBirthday", "ارسال پیامک تولد", "smsBirthdayForm", page},
        {"aSMSTest", "ارسال تکی پیامک", "smsTestForm", dialog},
        {"aSMSSamaneh", "ورود به سامانه پیامک", "SamanehForm", dialog},
    },
};

const TopMenu facilities{
    "امکانات",
    {},
    {
        {"Users", "امور كاربران", "SecurityMenuForm", page},
        {"BackUp", "پشتيبان گيري", "BackUpRestoreForm", page},
        {"aShiftReport", "گزارش مالی", "ShiftReportForm", page},
        {"aBranchList", "شعبه ها", "BranchListForm", dialog},
        {"aYadAvari", "عملیات یادآوری", "YadAvariOperationForm", dialog},
        {"aSetting", "تنظیمات", "SettingForm", dialog},
    },
};

} // namespace

const std::vector<TopMenu>& businessMenus()
{
    static const std::vector<TopMenu> menus{donors,     oneOff, subscriptions, boxes, orders,    sacrifice,
                                            volunteers, agents, baseData,      sms,   facilities};
    return menus;
}
