#include "boxes/screens/pickers/GholakDalilHazf.h"

#include "boxes/records/GholakClass.h"
#include "core/Prompts.h"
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
    if (!removal)
        return Outcome::Refused;
    const Outcome outcome = placement.remove(*removal);
    if (outcome == Outcome::Refused)
        showError(NoHolderText);
    return outcome;
}
