#pragma once

#include "sacrifice/records/ZebhGhabzClass.h"

namespace zebh {

/// Stores an order that was taken or changed at the office, with the wording of its receipt, and marks the donor as
/// one who sacrifices. Only once it is done do `receipt` and `order` take the stored rows, so that the entry can
/// try again with its own.
Outcome saveOfficeOrder(TZebhGhabz& receipt, TZebhOrder& order);

/// Moves order lines among the done ones, or back, all or none. No message goes out.
bool setDone(const std::vector<Id>& orders, bool done);
/// Moves one line among the done ones, and tells its donor unless it was there already.
bool complete(Id order);

} // namespace zebh
