#include "receipts/screens/delivery/DelivererPicker.h"

#include "donors/records/Lookups.h"

DelivererPicker::DelivererPicker(Id except)
    : ComboPicker(
          {.caption = "انتخاب مامور تحویل",
           .label = "نام و نام خانوادگي :",
           .choices = db::query(lookups::agentsByName(AgentRole::Deliverer)).filtered([&](const db::Row& agent) {
               return agent.number("MamorId") != except;
           }),
           .firstByDefault = false})
{
}
