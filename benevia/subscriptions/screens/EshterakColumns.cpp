#include "subscriptions/screens/EshterakColumns.h"

#include "ui/grid/ColumnsNamed.h"

GridColumns subscriptionColumns(const QStringList& names)
{
    const GridColumns all{
        col::number("EshterakId", "ش اشتراک").count(),
        col::number("PersonId", "ش دهشمند"),
        col::money("Amount", "ميزان كمك").sum(),
        col::text("Name", "نام"),
        col::text("Family", "نام خانوادگي"),
        col::text("FatherName", "نام پدر"),
        col::text("EhdaKonandeh", "اهدا كننده"),
        col::number("Phone", "تلفن تماس"),
        col::number("Mobile", "تلفن همراه"),
        col::date("SabtDate", "تاريخ ايجاد"),
        col::text("StreetName", "خيابان"),
        col::text("GhabzTypeName", "نوع اشتراك"),
        col::number("Shenaseh", "شناسه بانکی"),
        col::text("Address", "آدرس"),
        col::text("mamorsabt", "مامور ایجاد"),
        col::text("mamorvosol", "مامور وصول"),
        col::text("mamorhazf", "مامور حذف"),
        col::flag("Hazf", "وضعيت", "حذف", "فعال").named("HazfStr"),
        col::date("HazfDate", "تاریخ حذف"),
        col::date("ReActiveDate", "تاريخ فعالسازي مجدد"),
        col::number("StreetRadif", "ردیف خ"),
        col::text("Comment", "شرح"),
    };
    return columnsNamed(all, names);
}
