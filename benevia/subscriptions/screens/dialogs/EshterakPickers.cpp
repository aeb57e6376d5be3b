#include "subscriptions/screens/dialogs/EshterakPickers.h"

#include "donors/records/Lookups.h"
#include "ui/Catalogue.h"

const Screen<TEshterakTypeSelectForm> typePicker("EshterakTypeSelectForm", Line::Subscriptions, Opens::AsDialog);
const Screen<TEshterakMamorSelectForm> agentPicker("EshterakMamorSelectForm", Line::Subscriptions, Opens::AsDialog);

TEshterakTypeSelectForm::TEshterakTypeSelectForm()
    : ComboPicker({"انتخاب نوع اشتراك", "نوع اشتراك :", lookups::periodTypes()})
{
}

TEshterakMamorSelectForm::TEshterakMamorSelectForm()
    : ComboPicker({"انتخاب مامور وصول", "مامور وصول :", lookups::agents(AgentRole::Collector)})
{
}
