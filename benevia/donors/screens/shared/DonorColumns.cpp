#include "donors/screens/shared/DonorColumns.h"

#include "ui/grid/ColumnsNamed.h"

GridColumns donorColumns(const QStringList& names)
{
    static const GridColumns known{
        col::number("PersonId", "ش دهشمند"),
        col::text("Name", "نام"),
        col::text("Family", "نام خانوادگي"),
        col::text("FatherName", "نام پدر"),
        col::text("Job", "شغل"),
        col::text("RateName", "میزان اهمیت"),
        col::number("NationalCode", "کد ملی"),
        col::number("IdCertNo", "ش شناسنامه"),
        col::date("BirthDate", "تاریخ تولد"),
        col::date("InsertDate", "تاریخ ثبت"),
        col::number("Mobile", "تلفن همراه"),
        col::number("Mobile2", "تلفن همراه 2"),
        col::number("Tell", "تلفن تماس"),
        col::number("HomeTell", "تلفن منزل"),
        col::number("OfficeTell", "تلفن کار"),
        col::number("Fax", "فاکس"),
        col::text("Address", "آدرس"),
        col::text("HomeAddr", "آدرس منزل"),
        col::text("OfficeAddr", "آدرس کار"),
    };
    return columnsNamed(known, names);
}

GridColumns registerColumns(const QStringList& names)
{
    static const QHash<QString, QString> captions{{"Family", "نام خانوادگی"},
                                                  {"Job", "زمینه فعالیت"},
                                                  {"Mobile2", "تلفن همراه2"},
                                                  {"OfficeTell", "تلفن محل کار"},
                                                  {"OfficeAddr", "آدرس محل کار"}};
    GridColumns columns = donorColumns(names);
    for (GridColumn& column : columns)
        column.caption = captions.value(column.name, column.caption);
    return columns;
}
