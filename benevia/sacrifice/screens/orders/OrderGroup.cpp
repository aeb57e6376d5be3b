#include "sacrifice/screens/orders/OrderGroup.h"

#include "report/windows/Output.h"
#include "sacrifice/screens/ZebhColumns.h"

namespace {

GridColumn kindColumn(const QString& request)
{
    return zebhColumn("IsLiveStr").from([request](const db::Row& line) -> QString {
        if (line.flag("IsLive"))
            return "تحويل گوشت";
        return request + (line.flag("IsComplete") ? " کامل " : " مشارکتي ");
    });
}

/// Meat has no options.
GridColumn optionColumn(const QString& name)
{
    const GridColumn usual = zebhColumn(name);
    return usual.from([usual](const db::Row& line) { return line.flag("IsLive") ? Value() : usual.valueIn(line); });
}

GridColumns columnsOf(bool done)
{
    const GridColumn price = zebhColumn("ZebhPrice");
    return zebhColumns({"ZebhOrderId", "PersonFullName", "Date"}) +
           GridColumns{kindColumn(done ? "درخواست ذبح (وجه نقد)" : "درخواست ذبح"),
                       zebhColumn("ZebhBabatName"),
                       zebhColumn("AnimalTypeName", "دام"),
                       zebhColumn("ZebhNumber").sum(),
                       done ? price : price.sum(),
                       zebhColumn("Weight"),
                       optionColumn("ZebhForyStr"),
                       optionColumn("ZebhInPlaceStr")} +
           zebhColumns({"ZebhDate", "ZebhTime", "ZebhAddress"});
}

} // namespace

OrderGroup::OrderGroup(QWidget* form, bool isDone)
    : isDone(isDone), grid(form, {.columns = columnsOf(isDone), .ticks = true, .name = isDone ? "Done" : "InProgress"})
{
}

void OrderGroup::print() const
{
    if (grid.isEmpty())
        return;
    using enum report::Column::Kind;
    report::preview(
        report::Report::list({.title = isDone ? "لیست ذبح های انجام شده" : "لیست ذبح های انجام نشده",
                              .columns = {{"ZebhGhabzNo", "ش قبض", Number},
                                          {"PersonId", "ش دهشمند", Number},
                                          {"PersonFullName", "اهداکننده"},
                                          {"Date", "تاریخ ثبت", Date},
                                          {"AnimalTypeName", "نوع دام"},
                                          {"IsLiveStr", "شیوه دریافت"},
                                          {"ZebhPrice", "مبلغ پرداختی", Money},
                                          {"Babat", "بابت"},
                                          {"ZebhNumber", "تعداد دام", Number}},
                              .totals = {"مجموع مبلغ : [SUM(ZebhPrice)]", "مجموع تعداد دام : [SUM(ZebhNumber)]"},
                              .landscape = true},
                             grid.shownRows()));
}
