#include "subscriptions/screens/receiptoperations/GhabzColumns.h"

namespace ghabz {

GridColumns detailColumns()
{
    return {col::number("Radif", "رديف").count(),
            col::number("EshterakGhabzId", "ش قبض"),
            col::number("EshterakId", "ش اشتراک"),
            col::number("PersonId", "ش دهشمند"),
            col::text("DonorStr", "نام مشترك").footer("جمع کل :"),
            col::text("EshterakGhabzStateName", "وضعیت قبض"),
            col::money("Amount", "مبلغ").sum(),
            col::text("GhabzTypeName", "نوع قبض"),
            col::text("Babat", "بابت").footer("جمع با انصرافی/ابطالی :"),
            col::text("Cmnt", "شرح").sumOf("AmountCreate"),
            col::date("Date", "تاريخ ایجاد"),
            col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"),
            col::text("MamorStr", "مامور وصول"),
            col::text("StreetName", "نام خيابان"),
            col::flag("Hazf", "وضعیت مشترک", "حذف", "فعال").named("HazfStr"),
            col::number("StreetRadif", "ر. خ")};
}

GridColumns totalsColumns()
{
    return {col::number("SumNo", "تعداد قبوض").sum(),
            col::number("Year", "سال"),
            col::text("GhabzTypeName", "نوع قبوض"),
            col::text("MonthTypeName", "دوره"),
            col::text("EshterakGhabzStateName", "وضعیت قبض"),
            col::text("StreetName", "خیابان"),
            col::joined("Mamor", "مامور وصول", {"MamorName", "MamorFamily"}),
            col::money("SumAmount", "جمع مبلغ").sum()};
}

GridColumns comparisonColumns()
{
    return {col::text("GhabzTypeName", "نوع قبض"),
            col::text("MonthTypeName", "دوره"),
            col::number("B_SumNo", "تعداد در معیار").sum(),
            col::number("A_SumNo", "تعداد").sum(),
            col::number("ChangeSumNo", "اختلاف تعداد").sum(),
            col::decimal("DarsadChangeSumNo", "درصد اختلاف تعداد"),
            col::money("B_SumAmount", "جمع مبلغ در معیار").sum(),
            col::money("A_SumAmount", "جمع مبلغ").sum(),
            col::money("ChangeSumAmount", "اختلاف مبلغ").sum(),
            col::decimal("DarsadChangeSumAmount", "درصد اختلاف مبلغ"),
            col::money("B_ArzeshMahanehStr", "ارزش ماهانه درمعیار").sum(),
            col::money("A_ArzeshMahanehStr", "ارزش ماهانه").sum(),
            col::money("B_ArzeshSalanehStr", "ارزش سالانه در معیار").sum(),
            col::money("A_ArzeshSalanehStr", "ارزش سالانه").sum()};
}

} // namespace ghabz
