#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"

const DeliveryDesk& oneOffDesk();

inline constexpr auto CashEnvelopeFile = "Cash/Report_Cash_Pakat.fr3";

/// An envelope for each row of `cash::receipts`, to the preview or the printer.
void printCashEnvelopes(const db::Table& receipts, int copies);
