#pragma once

#include "donors/screens/account/LedgerRowForm.h"

/// Shows one row of the donors' ledger.
class TPersonAccViewForm : public LedgerRowForm {
public:
    struct Input {
        Id PersonAccViewId = 0;
    };

    explicit TPersonAccViewForm(const Input& input);
};
