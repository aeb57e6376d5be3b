#include "donors/screens/streets/Street.h"

#include "donors/records/Routes.h"
#include "report/Report.h"
#include "report/windows/ExcelExport.h"
#include "report/windows/Output.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TStreetForm> registered("StreetForm", Line::Agents, Opens::AsDialog);

} // namespace

TStreetForm::TStreetForm(const Input& input)
    : AgentStreetList(
          {.caption = "لیست خیابان ها",
           .grid = {.columns = {col::text("Mamor", "مامور وصول").sortBy("MamorVosoolId"),
                                col::text("StreetName", "نام خيابان"), col::money("SumAmount", "جمع مبلغ").sum(),
                                col::number("SumNo", "تعداد قبوض").sum(),
                                col::flag("Active", "وضعیت", "فعال", "غیر فعال")},
                    .key = "StreetId"},
           .tickBoxes = true,
           .filterColumns = 1})
{
    ui::Items buttons = pickOrPrint(input.StreetPickMode, [this] { print(); });
    buttons.push_back(
        grid.needsRow(action({"aExcel", "انتقال به اکسل"}, [this] { report::exportToExcel(grid.shownRows()); })));
    layOut(buttons);
}

Sql TStreetForm::statement(const Sql& where) const
{
    return collectedStreets(where, alphabetical("StreetName"));
}

void TStreetForm::print() const
{
    using enum report::Column::Kind;
    const Sql byAgent("MamorVosoolId, ?", alphabetical("StreetName"));
    report::preview(report::Report::list(
        {.title = "ليست قبوض و ماموران وصول در هر خيابان",
         .columns = {{"StreetName", "نام خيابان"},
                     {"SumNo", "تعداد قبوض", Number, true},
                     {"SumAmount", "جمع مبلغ", Money, true}},
         .groups = {{.by = {"MamorVosoolId"}, .heading = {"مامور وصول : [Mamor]"}, .sumLabel = "جمع :"}}},
        db::query(collectedStreets(filters.where(), byAgent))));
}
