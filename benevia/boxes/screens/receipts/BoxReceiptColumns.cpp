#include "boxes/screens/receipts/BoxReceiptColumns.h"

#include "boxes/screens/BoxLists.h"
#include "ui/grid/ColumnsNamed.h"

GridColumns boxReceiptColumns(const QStringList& names, const QHash<QString, QString>& captions)
{
    static const GridColumns known = boxColumns() + GridColumns{
                                                        col::number("Radif", "ردیف").count(),
                                                        col::number("GholakGhabzId", "ش قبض"),
                                                        col::number("PersonId", "ش دهشمند"),
                                                        col::text("TahvilGirandeh", "تحویل گیرنده"),
                                                        col::text("GholakGhabzStateName", "وضعیت"),
                                                        col::money("Amount", "مبلغ").sum(),
                                                        col::text("MamorTakhlieh", "مامور تخلیه"),
                                                        col::text("GholakTakhliehTypeName", "زمان تخلیه"),
                                                        col::text("MonthTypeName", "دوره"),
                                                        col::text("Babat", "بابت"),
                                                        col::text("Cmnt", "شرح"),
                                                        col::text("StreetName", "خیابان"),
                                                        col::number("StreetRadif", "ردیف خیابان"),
                                                        col::decimal("Difficulty", "میزان سختی").sum(),
                                                        col::money("DifficultyAmount", "مبلغ در سختی").sum(),
                                                        col::date("Date", "تاریخ"),
                                                        col::date("TakhliehDate", "تاریخ تخلیه"),
                                                        col::date("ShomareshDate", "تاریخ شمارش"),
                                                    };
    GridColumns columns = columnsNamed(known, names);
    for (GridColumn& column : columns)
        column.caption = captions.value(column.name, column.caption);
    return columns;
}
