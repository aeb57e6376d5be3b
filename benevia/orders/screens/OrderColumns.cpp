#include "orders/screens/OrderColumns.h"

#include "ui/grid/ColumnsNamed.h"

GridColumns orderColumns(const QStringList& names)
{
    static const GridColumns known{
        col::number("ProductOrderId", "ردیف سفارش"),
        col::number("OrderGhabzNo", "ش قبض"),
        col::date("Date", "تاریخ ثبت"),
        col::text("DonorFullName", "دهشمند").sortBy("Family"),
        col::text("PersonName", "اهداکننده"),
        col::text("ArzeTasliatBe", "عرض تسلیت به"),
        col::text("ProductTypeName", "نوع کالا"),
        col::text("ProductName", "نام کالا"),
        col::money("ProductPrice", "مبلغ دریافتی"),
        col::text("SendForHaftehStr", "ارسال برای هفته"),
        col::text("CeremonyTypeName", "نوع مراسم"),
        col::text("CeremonyOwnerName", "نام مراسم"),
        col::date("CeremonyDate", "تاریخ مراسم"),
        col::date("CeremonyTime", "زمان مراسم"),
        col::text("PlaceName", "مکان مراسم"),
        col::text("POrderStateStr", "وضعیت"),
    };
    return columnsNamed(known, names);
}
