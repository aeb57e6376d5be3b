#include "boxes/screens/requests/GholakNoMamorSelect.h"

#include "boxes/records/GholakLib.h"
#include "core/Prompts.h"
#include "ui/Catalogue.h"

const Screen<TGholakNoMamorSelectForm> registered("GholakNoMamorSelectForm", Line::Boxes, Opens::AsDialog,
                                                  {false, 1, 11});

TGholakNoMamorSelectForm::TGholakNoMamorSelectForm(const Input& input)
    : Form(input.GholakNoMamorBoxOnly ? "انتخاب قلک تخلیه" : "انتخاب مامور و قلک تخلیه"),
      agent(this, "MamorCombo", "مامور :", TGholakLib::CreateMamorList(), {.required = true}),
      type(this, "GholakTypeCombo", "نوع قلک :", TGholakLib::CreateGholakTypesList(), {.required = true})
{
    setDialogSize(420);
    setContent(ui::Column{
        ui::Group("", ui::Fields(1, {agent, number, type})),
        ui::Buttons{action({"aSelect", "انتخاب", {}, "dialog-ok-apply", Tone::Main}, [this] { select(); }),
                    returnAction("aReturn", "انصراف")},
    });
    agent.setVisible(!input.GholakNoMamorBoxOnly);
    agent.setValue(input.GholakNoMamorCurrentMamorId);
    type.setValue(input.GholakNoMamorGholakTypeId);
    if (!agent.isEmpty())
        setFirstFocus(number);
}

void TGholakNoMamorSelectForm::select()
{
    if (!fields().check())
        return;
    const auto box = requests::Box::find(number.number(), type.id());
    if (box.key == 0) {
        inform("قلک یافت نشد");
        return number.focus();
    }
    result = {agent.id(), box.number, box.type, box.key};
    accept();
}
