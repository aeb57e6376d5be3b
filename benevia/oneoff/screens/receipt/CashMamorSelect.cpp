#include "oneoff/screens/receipt/CashMamorSelect.h"

#include "donors/records/Lookups.h"
#include "ui/Catalogue.h"

const Screen<TCashMamorSelectForm> registered("CashMamorSelectForm", Line::OneOff, Opens::AsDialog);

TCashMamorSelectForm::TCashMamorSelectForm()
    : ComboPicker(
          {.caption = "انتخاب مامور وصول", .label = "مامور :", .choices = lookups::agents(AgentRole::Deliverer)})
{
}
