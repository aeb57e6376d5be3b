#pragma once

#include "ui/grid/GridColumn.h"

/// Of `account::receipts`.
GridColumns accountReceiptColumns();
/// Of `account::payments`. The whole list also has the branch and the comment.
GridColumns briefPaymentColumns();
GridColumns paymentColumns();
/// Of `account::creditMovements`.
GridColumns creditColumns();
