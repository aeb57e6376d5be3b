#include "sacrifice/screens/receipt/ZebhMamorSelect.h"

#include "ui/Catalogue.h"

const Screen<TZebhMamorSelectForm> registered("ZebhMamorSelectForm", Line::Sacrifice, Opens::AsDialog);

TZebhMamorSelectForm::TZebhMamorSelectForm(const Input& input) : DelivererPicker(input.ZebhMamorCurrentId) {}
