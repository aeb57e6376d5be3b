#include "donors/screens/streets/Street.h"

#include "core/Prompts.h"
#include "donors/records/Routes.h"
#include "report/Report.h"
#include "report/windows/ExcelExport.h"
#include "report/windows/Output.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TStreetForm> registered("StreetForm", Line::Agents, Opens::AsDialog);

} // namespace

TStreetForm::TStreetForm(const Input& input)
    : ListForm({.caption = "لیست خیابان ها",
                .grid = {.columns = {col::text("Mamor", "مامور وصول").sortBy("MamorVosoolId"),
                                     col::text("StreetName", "نام خيابان"), col::money("SumAmount", "جمع مبلغ").sum(),
                                     col::number("SumNo", "تعداد قبوض").sum(),
                                     col::flag("Active", "وضعیت", "فعال", "غیر فعال")},
                         .key = "StreetId"},
                .tickBoxes = true,
                .filterColumns = 1})
{
    filters.flag("Active", "عدم نمایش خیابانهای غیر فعال", "Street.Active = 1");

    Action& select = action({.name = "aSelect", .caption = "انتخاب", .tone = Tone::Main}, [this] { pick(); });
    Action& printList = action({"aPrint", "چاپ"}, [this] { print(); });
    Action& excel = action({"aExcel", "انتقال به اکسل"}, [this] { report::exportToExcel(grid.shownRows()); });
    grid.onEnter(select.setVisible(input.StreetPickMode));
    printList.setVisible(!input.StreetPickMode);
    setFirstFocus(&grid);
    layOut({grid.needsRow(select), grid.needsRow(printList), grid.needsRow(excel)});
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

void TStreetForm::pick()
{
    if (!confirm("این خیابان مربوط به مامور دیگری است آیا از انتقال خیابان مطمئنید؟"))
        return;
    result = grid.currentKey();
    accept();
}
