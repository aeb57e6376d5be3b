#include "boxes/screens/pickers/GholakPickers.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/Placements.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TGholakMamorSelectForm> agentPicker("GholakMamorSelectForm", Line::Boxes, Opens::AsDialog);
const Screen<TTakhliehTypeSelectForm> schedulePicker("TakhliehTypeSelectForm", Line::Boxes, Opens::AsDialog);
const Screen<TStateSelectForm> statePicker("StateSelectForm", Line::Boxes, Opens::AsDialog);
const Screen<TGholakSelectForm> boxPicker("GholakSelectForm", Line::Boxes, Opens::AsDialog, {101});

} // namespace

TGholakMamorSelectForm::TGholakMamorSelectForm()
    : ComboPicker({.caption = "انتخاب مامور تخلیه",
                   .label = "نام و نام خانوادگي :",
                   .choices = TGholakLib::CreateMamorList(),
                   .firstByDefault = false})
{
    findAction("aReturn")->setCaption("انصراف");
}

TTakhliehTypeSelectForm::TTakhliehTypeSelectForm()
    : ComboPicker({.caption = "انتخاب زمان تخلیه",
                   .label = "زمان تخلیه :",
                   .choices = TGholakLib::CreateTakhliehTypesList(),
                   .firstByDefault = false})
{
}

TStateSelectForm::TStateSelectForm()
    : ComboPicker({.caption = "انتخاب وضعیت",
                   .label = "وضعیت :",
                   .choices = {{1, "فعال"}, {0, "غیرفعال"}},
                   .firstByDefault = false})
{
}

TGholakSelectForm::TGholakSelectForm(const Input& input)
    : GridPicker({.caption = "انتخاب قلک",
                  .grid = {.columns = {col::number("GholakNo", "ش قلک"), col::text("GholakTypeName", "نوع قلک"),
                                       col::text("Address", "آدرس")},
                           .key = "GholakId"},
                  .searches = GridPickerSpec::Searches::Never}),
      donor(input.GholakSelectPersonId)
{
    layOut();
    setDialogSize(640, 340);
}

Sql TGholakSelectForm::statement(const QString&) const
{
    return placements::heldBy(donor);
}

void TGholakSelectForm::chosen(const db::Row& placement)
{
    result = {placement.number("GholakNo"), placement.number("GholakTypeId"), placement.number("StreetId")};
}
