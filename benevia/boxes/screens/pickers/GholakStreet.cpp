#include "boxes/screens/pickers/GholakStreet.h"

#include "boxes/records/Placements.h"
#include "core/Prompts.h"
#include "db/Attempt.h"
#include "donors/records/Routes.h"
#include "report/windows/GridList.h"
#include "report/windows/Output.h"
#include "ui/Catalogue.h"

const Screen<TGholakStreetForm> registered("GholakStreetForm", Line::Boxes, Opens::AsDialog);

TGholakStreetForm::TGholakStreetForm(const Input& input)
    : AgentStreetList({.caption = "لیست خیابان ها",
                       .grid = {.columns = {col::text("StreetName", "نام خيابان"), col::text("Mamor", "مامور تخلیه"),
                                            col::number("SumGholak", "تعداد قلک").sum(),
                                            col::flag("Active", "وضعیت", "فعال", "غیرفعال")},
                                .key = "StreetId"},
                       .filterColumns = 1})
{
    ui::Items buttons = pickOrPrint(input.GholakStreetPickMode, [this] { print(); });
    Action& change = action({"aChangeState", "تغییر وضعیت", {}, "view-refresh"}, [this] { switchState(); });
    grid.setPopup(ui::Menu({}, {grid.needsRow(change)}).widget());
    buttons.push_back(change);
    layOut(buttons);
    setDialogSize(720, 560);
}

Sql TGholakStreetForm::statement(const Sql& where) const
{
    return placements::streets(where);
}

void TGholakStreetForm::switchState()
{
    const db::Row street = grid.current();
    const auto write = [&] { setOnStreet(street.number("StreetId"), "Active", !street.flag("Active")); };
    if (!attempt("انجام نشد", write))
        return;
    grid.reload();
    inform("تغییر وضعیت انجام شد");
}

void TGholakStreetForm::print() const
{
    report::preview(report::gridList({.title = "ليست قلک ها و ماموران تخلیه در هر خيابان", .dataset = "DBDataset"},
                                     grid, grid.shownRows(), {"StreetName", "Mamor", "SumGholak"})
                        .set("CompanyNameText", QString()));
}
