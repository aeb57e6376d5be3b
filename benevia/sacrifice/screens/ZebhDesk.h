#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"

const DeliveryDesk& sacrificeDesk();

/// Under this name the receipt's template finds the rows of `zebh::withPrintTexts`.
inline constexpr auto ZebhReceiptDataset = "ZOrderGhabz_Dataset";
