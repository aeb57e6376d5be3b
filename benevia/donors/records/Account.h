#pragma once

#include "db/Sql.h"

/// Reading a donor's account: what was billed in all lines, what was paid, and the credit.
namespace account {

struct ReceiptFilter {
    enum State { All, Collected, Open };

    State state = All;
    QString from = {}; ///< Either date may be empty.
    QString to = {};
};

/// Newest first. The last column, `RowKey`, tells the receipts of different lines apart.
Sql receipts(Id donor, const ReceiptFilter& filter);
/// The rows of the donor's ledger, in the order of their keys.
Sql payments(Id donor);
Sql paymentsNewestFirst(Id donor);
/// The movements of the credit, with the amount either as `BedStr` (spent) or as `BesStr` (paid in).
Sql creditMovements(Id donor);

Rials billed(Id donor);
Rials paid(Id donor);

/// One line that tells in which of the lines the donor takes part.
QString rolesOf(Id donor);

} // namespace account
