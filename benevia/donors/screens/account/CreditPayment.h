#pragma once

#include "core/Types.h"
#include "frame/records/AccType.h"

// Both take a receipt of any line by its key, and tell the user why they refuse. A box receipt is settled by counting
// the box, so they leave it alone.

/// For a one-off receipt it asks how the payment is to be recorded.
Outcome payFromCredit(AccType line, Id receipt);
/// Returns a paid receipt to collection, however it was paid, and gives back the credit that it took.
Outcome undoPayment(AccType line, Id receipt);
