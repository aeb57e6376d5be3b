#include "agents/screens/account/MamorAccView.h"

#include "agents/records/AgentAccount.h"
#include "ui/Screens.h"

const Screen<TMamorAccViewForm> registered("MamorAccViewForm", Line::Agents, Opens::AsDialog, {101});
const Screen<TGholakMamorAccViewForm> registeredForBoxes("GholakMamorAccViewForm", Line::Agents, Opens::AsDialog,
                                                         {101});

TMamorAccViewForm::TMamorAccViewForm(const Input& input)
    : LedgerRowForm({.caption = "اطلاعات حساب مامور",
                     .key = "MamorAccId",
                     .holder = {"MamorId", "ش مامور :"},
                     .name = {"MamorName", "نام مامور :"},
                     .family = {"MamorFamily", "نام خانوادگي مامور :"},
                     .read = [key = input.MamorAccViewId] { return accounts::ledgerRow(key); }})
{
}
