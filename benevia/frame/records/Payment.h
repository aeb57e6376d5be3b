#pragma once

#include "core/Types.h"

#include <QString>

/// How a receipt was paid: what the payment dialog returns, and what the receipts of every line take.
struct Payment {
    Id PardakhtTypeId = 0; ///< The payment method.
    QString PardakhtCmnt;
    Id VosoolUserId = 0; ///< The user who took the money.
    QString PardakhtDate;
};
