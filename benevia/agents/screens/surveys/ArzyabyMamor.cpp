#include "agents/screens/surveys/ArzyabyMamor.h"

#include "agents/records/Surveys.h"
#include "core/VRVar.h"
#include "report/windows/GridList.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"

namespace {

const Screen<TArzyabyMamorForm> registered("ArzyabyMamorForm", Line::Agents, Opens::AsDialog);

GridColumns columns()
{
    return {col::text("MamorName", "نام"),
            col::text("MamorFamily", "نام خانوادگی"),
            col::money("SumChangeArzesh", "مجموع ارزش"),
            col::number("SumNumber", "تعداد مشترکین"),
            col::decimal("NomrehBarkhord", "نمره برخورد"),
            col::decimal("NomrehEtelaresani", "نمره اطلاع رسانی"),
            col::decimal("NomrehNazm", "نمره نظم"),
            col::decimal("NomrehArastegi", "نمره آراستگی"),
            col::decimal("NomrehRezayat", "نمره رضایتمندی"),
            col::decimal("NomrehKol", "نمره کل")};
}

} // namespace

TArzyabyMamorForm::TArzyabyMamorForm()
    : Form("نتایج ارزیابی ماموران وصول"), from(this, "StartDateEdit", "از تاریخ :"),
      to(this, "EndDateEdit", "تا تاریخ :"), grid(this, {.columns = columns(), .key = "MamorId"})
{
    for (DateField* date : {&from, &to})
        date->onKey("Insert", [date] { date->changeTo(TodaySolarDate); });

    using namespace ui;
    setDialogSize(1000, 480);
    setContent(Column{
        Group({}, Row{from, to, action({"aFilter", "فیلتر"}, [this] { read(); }), Stretch()}),
        grid,
        Buttons{action({"aPrint", "چاپ"}, [this] { print(); }), returnAction()},
    });
}

void TArzyabyMamorForm::read()
{
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");
    const Sql where = allOf({from.isEmpty() ? Sql() : Sql("Arzyaby.Date >= ?", from.text()),
                             to.isEmpty() ? Sql() : Sql("Arzyaby.Date <= ?", to.text())});
    grid.load([where] { return surveys::scores(where); });
    shownDates = from.isEmpty() ? "" : "  از تاریخ : " + from.text() + (to.isEmpty() ? "" : " تا تاریخ " + to.text());
}

void TArzyabyMamorForm::print() const
{
    const report::List list{.title = "نتایج ارزیابی ماموران ",
                            .columns = {{"MamorId", "کد مامور", report::Column::Number}}};
    report::preview(report::gridList(list, grid, grid.shownRows()).condition(shownDates));
}
