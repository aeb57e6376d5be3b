#pragma once

#include "receipts/records/DeliveryLine.h"

// In both, donor 0 stands for everybody.

/// One row for each donor who has receipts of the line, in any state: the donor's particulars, `PersonFullName`,
/// the count (as "ZebhGhabzIdCOUNT", after the line's key), `AmountSUM` and `DateMax`.
Sql orderersOf(const DeliveryLine& line, Id donor);

/// A donor's receipts, with the names of the state and the payment method, `MamorFamily` and `MamorFullName`.
Sql receiptsOfOrderer(const DeliveryLine& line, Id donor);
