#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"

const DeliveryDesk& orderDesk();
/// The same for the pages that print many receipts, whose papers leave the free seventh-day companions out.
const DeliveryDesk& pricedOrderDesk();
