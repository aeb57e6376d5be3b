#include "donors/screens/account/AccountColumns.h"

GridColumns accountReceiptColumns()
{
    return {col::number("GhabzNo", "ش قبض").count(),
            col::number("GhabzID", "سریال قبض"),
            col::date("Date", "تاریخ"),
            col::text("Babat", "بابت").width(20),
            col::text("HesabName", "حساب"),
            col::text("GhabzState", "وضعیت"),
            col::money("Amount", "مبلغ").sum(),
            col::text("PardakhtTypeName", "نحوه پرداخت"),
            col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"),
            col::text("PardakhtCmnt", "شرح پرداخت").width(12),
            col::text("Cmnt", "شرح").width(10)};
}

GridColumns briefPaymentColumns()
{
    return {col::number("PersonAccId", "کد").count(), col::date("Date", "تاریخ"), col::text("AccTypeName", "نوع"),
            col::number("GroupID", "ش مرجع"),         col::number("ID", "ش قبض"), col::text("Babat", "بابت"),
            col::money("Amount", "مبلغ").sum()};
}

GridColumns paymentColumns()
{
    GridColumns columns = briefPaymentColumns();
    columns.insert(columns.begin() + 1, col::text("BranchName", "شعبه"));
    columns.push_back(col::text("Cmnt", "توضیحات"));
    return columns;
}

GridColumns creditColumns()
{
    return {col::number("EtebaryId", "شماره").count(),
            col::number("PersonId", "ش دهشمند"),
            col::date("Date", "تاریخ"),
            col::text("Babat", "بابت").footer("مجموع :"),
            col::money("BedStr", "بدهکار").sum(),
            col::money("BesStr", "بستانکار").sum(),
            col::text("AccTypeName", "نوع").footer("مانده :"),
            col::number("ID", "ش ارجاع").sumOf("Amount"),
            col::number("GroupID", "گروه ارجاع"),
            col::text("PardakhtTypeName", "نحوه پرداخت"),
            col::text("Cmnt", "شرح")};
}
