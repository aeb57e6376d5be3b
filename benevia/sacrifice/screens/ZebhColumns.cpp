#include "sacrifice/screens/ZebhColumns.h"

#include "ui/grid/ColumnsNamed.h"

namespace {

/// A flag in words, which stays empty for NULL.
GridColumn knownFlag(const QString& flag, const QString& caption, const QString& yes, const QString& no)
{
    return col::text(flag + "Str", caption).sortBy(flag).from([=](const db::Row& row) {
        return row.isNull(flag) ? QString() : row.flag(flag) ? yes : no;
    });
}

} // namespace

GridColumn receiveMethodColumn(const QString& meat)
{
    return knownFlag("IsLive", "شیوه دریافت", meat, "وجه نقد");
}

GridColumns zebhColumns(const QStringList& names)
{
    static const GridColumns all{
        col::number("ZebhGhabzId", "سریال قبض"),
        col::number("ZebhGhabzNo", "شماره قبض"),
        col::number("PersonId", "ش. دهشمند"),
        col::text("PersonFullName", "دهشمند").sortBy("Family"),
        col::number("ZebhEshterakId", "ش اشتراک"),
        col::date("Date", "تاریخ ثبت"),
        col::text("GhabzTypeName", "نوع قبض").sortBy("GhabzTypeId"),
        col::text("MonthTypeName", "دوره قبض").sortBy("MonthTypeId"),
        col::number("Number", "تعداد"),
        col::text("Babat", "بابت"),
        col::money("AmountCreate", "مبلغ هنگام ثبت"),
        col::money("Amount", "مبلغ"),
        col::text("ZebhGhabzStateName", "وضعیت قبض"),
        col::text("PardakhtTypeName", "نحوه پرداخت"),
        col::text("PardakhtCmnt", "شرح پرداخت"),
        col::date("VosoolDate", "تاریخ وصول"),
        col::date("EbtalDate", "تاریخ ابطال"),
        col::text("MamorFullName", "مامور").sortBy("MamorFamily"),
        col::text("StreetName", "نام خیابان"),
        col::number("Mobile", "تلفن همراه"),
        col::number("Tell", "تلفن"),
        col::text("Address", "آدرس"),
        col::text("Cmnt", "توضیحات"),

        col::number("ZebhOrderId", "سریال سفارش"),
        col::text("ZebhBabatName", "نوع ذبح"),
        col::text("AnimalTypeName", "نوع دام"),
        col::number("ZebhNumber", "تعداد دام"),
        col::money("ZebhPrice", "قیمت دام"),
        col::number("Weight", "وزن"),
        receiveMethodColumn("زنده"),
        knownFlag("IsComplete", "شیوه مشارکت", "کامل", "مشارکتي"),
        col::flag("ZebhFory", "ذبح فوری", "بله", "خير").named("ZebhForyStr").sortBy("ZebhFory"),
        col::flag("ZebhInPlace", "ذبح در محل", "بله", "خير").named("ZebhInPlaceStr").sortBy("ZebhInPlace"),
        col::flag("ZebhState", "وضعیت ذبح", "انجام شده", "انجام نشده").named("ZebhStateStr").sortBy("ZebhState"),
        col::date("ZebhDate", "تاریخ ذبح"),
        col::date("ZebhTime", "زمان ذبح"),
        col::text("ZebhAddress", "آدرس ذبح"),
        col::money("ZebhInPlacePrice", "هزینه ذبح در محل"),
    };
    return columnsNamed(all, names);
}

GridColumn zebhColumn(const QString& name)
{
    return zebhColumns({name}).front();
}

GridColumn zebhColumn(const QString& name, const QString& caption)
{
    GridColumn column = zebhColumn(name);
    column.caption = caption;
    return column;
}
