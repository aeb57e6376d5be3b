#include "sacrifice/screens/subscriptions/SubscriptionColumns.h"

#include "ui/grid/ColumnsNamed.h"

GridColumns zebhSubscriptionColumns(const QStringList& names)
{
    const GridColumns all{
        col::number("ZebhEshterakId", "ش اشتراک").count(),
        col::text("Ehdakonandeh", "اهداکننده"),
        col::number("PersonId", "ش دهشمند"),
        col::text("Name", "نام"),
        col::text("Family", "نام خانوادگی"),
        col::joined("PersonFullName", "دهشمند", {"Name", "Family"}).sortBy("Family"),
        col::text("GhabzTypeName", "نوع اشتراک"),
        col::number("ZebhNumber", "تعداد ذبح").sum(),
        col::money("ZebhPrice", "مبلغ ذبح").sum(),
        col::text("AnimalTypeName", "نوع دام"),
        col::text("ZebhBabatName", "نوع ذبح"),
        col::text("StreetName", "خیابان"),
        col::date("InsertDate", "تاریخ ثبت"),
        col::number("Tell", "تلفن تماس"),
        col::number("Mobile", "تلفن همراه"),
        col::text("Address", "آدرس"),
    };
    return columnsNamed(all, names);
}

GridColumn subscriptionStateColumn(const QString& inactive)
{
    return col::flag("EshterakState", "وضعیت اشتراک", "فعال", inactive)
        .named("EshterakStateStr")
        .sortBy("EshterakState");
}
