#include "oneoff/screens/lists/CashColumns.h"

#include "ui/grid/ColumnsNamed.h"

GridColumns cashColumns(const QStringList& names)
{
    static const GridColumns all{
        col::number("CashNo", "ش قبض"),
        col::number("CashId", "سريال"),
        col::number("PersonId", "ش دهشمند"),
        col::text("CashStateName", "وضعيت قبض"),
        col::date("Date", "تاريخ"),
        col::text("PriceStr", "نوع"),
        col::money("Amount", "مبلغ"),
        col::text("Ehdakonandeh", "اهداكننده"),
        col::text("DonorName", "نام"),
        col::text("DonorFamily", "نام خانوادگي"),
        col::text("DonorStr", "نام دهشمند"),
        col::text("HesabName", "حساب"),
        col::text("Babat", "بابت"),
        col::text("PardakhtTypeName", "نحوه پرداخت"),
        col::text("PardakhtCmnt", "شرح پرداخت"),
        col::text("BranchName", "شعبه"),
        col::text("GirandehName", "تحويل گيرنده"),
        col::text("KarbarStr", "صادر كننده"),
        col::text("MamorStr", "مامور وصول دريافت"),
        col::text("Cmnt", "شرح"),
        col::date("PrintDate", "تاریخ چاپ"),
        col::date("VosoolDate", "تاریخ وصول"),
        col::date("EbtalDate", "تاریخ ابطال"),
    };
    return columnsNamed(all, names);
}

GridColumn cashColumn(const QString& name)
{
    return cashColumns({name}).front();
}
