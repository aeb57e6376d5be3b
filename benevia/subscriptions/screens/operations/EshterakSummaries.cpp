#include "subscriptions/screens/operations/EshterakSummaries.h"

#include "receipts/records/PeriodValues.h"

using enum report::Column::Kind;

namespace {

GridColumn valueColumn(const QString& name, const QString& caption, Value (*valueOf)(Id, Rials))
{
    return col::money(name, caption).sum().from([=](const db::Row& row) {
        return valueOf(row.number("GhabzTypeId"), row.number("SumAmount"));
    });
}

GridColumns valueColumns()
{
    return {valueColumn("ArzeshSalaneh", "ارزش سالانه", yearlyValue),
            valueColumn("ArzeshMahaneh", "ارزش ماهانه", monthlyValue)};
}

/// `columns` stand before the figures; `count` is the one among them that counts the subscriptions.
report::List totalsPrint(std::vector<report::Column> columns, const QString& count)
{
    columns.insert(columns.end(), {{"MinAmount", "کمینه مبلغ", Money},
                                   {"MaxAmount", "بیشینه مبلغ", Money},
                                   {"AvgAmount", "میانگین مبلغ", Money},
                                   {"SumAmount", "جمع مبلغ اشتراک", Money},
                                   {"ArzeshSalaneh", "ارزش سالانه", Money},
                                   {"ArzeshMahaneh", "ارزش ماهانه", Money}});
    return {.title = "خلاصه وضعیت مشترکین",
            .columns = columns,
            .totals = {"مجموع تعداد اشتراک : [SUM(" + count + ")]", "مجموع مبالغ اشتراک : [SUM(SumAmount)]",
                       "مجموع ارزش سالانه : [SUM(ArzeshSalaneh)]", "مجموع ارزش ماهانه : [SUM(ArzeshMahaneh)]"},
            .landscape = true};
}

} // namespace

SubscriptionSummary summaryByStreet()
{
    const GridColumns columns{col::text("GhabzTypeName", "نوع اشتراک"),
                              col::text("StreetName", "نام خیابان"),
                              col::flag("Hazf", "وضعیت", "حذف", "فعال").named("HazfStr"),
                              col::number("SumNo", "تعداد اشتراک").sum(),
                              col::money("SumAmount", "جمع مبلغ اشتراک").sum(),
                              col::money("MinAmount", "کمینه مبلغ"),
                              col::money("MaxAmount", "بیشینه مبلغ"),
                              col::money("AvgAmount", "میانگین مبلغ")};
    return {columns + valueColumns(), totalsPrint({{"SumNo", "تعداد اشتراک", Number},
                                                   {"GhabzTypeName", "نوع اشتراک"},
                                                   {"StreetName", "نام خیابان"},
                                                   {"HazfStr", "وضعیت"}},
                                                  "SumNo")};
}

SubscriptionSummary summaryByCollector()
{
    const GridColumns columns{col::text("MamorVosool", "مامور وصول"),
                              col::text("GhabzTypeName", "نوع اشتراک"),
                              col::number("EshterakNumber", "تعداد اشتراک").sum(),
                              col::money("MinAmount", "کمینه مبلغ"),
                              col::money("MaxAmount", "پیشینه مبلغ"),
                              col::money("AvgAmount", "میانگین مبلغ"),
                              col::money("SumAmount", "جمع مبلغ اشتراک").sum()};
    return {columns + valueColumns(), totalsPrint({{"MamorVosool", "مامور وصول"},
                                                   {"EshterakNumber", "تعداد اشتراک", Number},
                                                   {"GhabzTypeName", "نوع اشتراک"}},
                                                  "EshterakNumber")};
}

SubscriptionSummary summaryCompared()
{
    return {{col::text("GhabzTypeName", "نوع قبض"), col::number("B_SumNo", "تعداد در معیار").sum(),
             col::number("A_SumNo", "تعداد").sum(), col::number("ChangeSumNo", "اختلاف تعداد").sum(),
             col::decimal("DarsadChangeSumNo", "درصد اختلاف تعداد"), col::money("B_SumAmount", "مبلغ در معیار").sum(),
             col::money("A_SumAmount", "مبلغ ").sum(), col::money("ChangeSumAmount", "اختلاف مبلغ ").sum(),
             col::decimal("DarsadChangeSumAmount", "درصد اختلاف مبلغ "),
             col::money("B_Saraneh", "میانگین مبلغ در معیار"), col::money("A_Saraneh", "میانگین مبلغ"),
             col::money("A_ArzeshMahanehStr", "ارزش ماهانه").sum(),
             col::money("B_ArzeshMahanehStr", "ارزش ماهانه معیار").sum(),
             col::money("A_ArzeshSalanehStr", "ارزش سالانه").sum(),
             col::money("B_ArzeshSalanehStr", "ارزش سالانه معیار").sum()},
            {.title = "گزارش مقایسه ای از مشترکین",
             .rowNumber = {},
             .columns = {{"GhabzTypeName", "نوع اشتراک"},
                         {"B_SumNo", "تعداد در معیار", Number, true},
                         {"A_SumNo", "تعداد ", Number, true},
                         {"ChangeSumNo", "اختلاف تعداد", Number},
                         {"DarsadChangeSumNo", "درصد اختلاف تعداد", Number},
                         {"B_SumAmount", "مبلغ در معیار", Money, true},
                         {"A_SumAmount", "مبلغ ", Money, true},
                         {"ChangeSumAmount", "اختلاف مبلغ ", Money},
                         {"DarsadChangeSumAmount", "درصد اختلاف مبلغ ", Number},
                         {"B_Saraneh", "میانگین در معیار", Money},
                         {"A_Saraneh", "میانگین", Money},
                         {"B_ArzeshSalanehStr", "ارزش سالانه در معیار", Money, true},
                         {"A_ArzeshSalanehStr", "ارزش سالانه", Money, true}},
             .sumLabel = "جمع :",
             .landscape = true}};
}
