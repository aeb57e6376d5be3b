#pragma once

#include "db/Table.h"

/// This branch's next keys. They stay free only within the transaction, so there must be one.
Id NewPersonId();
Id NewPersonAccId();

/// Sets or clears, without a stamp or a log, the flag which says that the donor takes part in a line: "Eshterak",
/// "Gholak", "Cash", "Order" or "Zebh". Throws.
void setDonorFlag(Id donor, const QString& flag, bool set = true);

/// Nearest first.
std::vector<Id> GetGroupAncestors(Id group);
/// In the order of the tree. The children of 0 are the top-level groups.
std::vector<Id> GetGroupChildren(Id group);
/// The whole tree, depth first, for a combo: `GroupId`, and a `Caption` such as "7: |-name".
db::Table FillGroupCombo();

/// The donor joins the group and all its ancestors.
Outcome AddPersonToGroup(Id group, Id donor);
/// The donor leaves the group and everything below it.
Outcome RemovePersonFromGroup(Id group, Id donor);
