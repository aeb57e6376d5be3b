#include "boxes/screens/pickers/GholakDalilHazf.h"

#include "ui/Screens.h"

const Screen<TGholakDalilHazfForm> registered("GholakDalilHazfForm", Line::Boxes, Opens::AsDialog, {1});

TGholakDalilHazfForm::TGholakDalilHazfForm(const Input& input)
    : RemovalForm(AgentRole::Emptier, input.GholakHazfCurrentMamorId)
{
    layOut();
}

void TGholakDalilHazfForm::save()
{
    result = {date.text(), reason.id(), agent.id()};
    accept();
}

Outcome askAndRemove(TGholakPerson placement, Id proposedAgent)
{
    const auto removal = TLib::ShowDialog<TGholakDalilHazfForm>({proposedAgent});
    return removal ? placement.remove(*removal) : Outcome::Refused;
}
