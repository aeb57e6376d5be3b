#pragma once

#include "ui/Form.h"

/// Shows one row of the donors' ledger.
class TPersonAccViewForm : public Form {
public:
    struct Input {
        Id PersonAccViewId = 0;
    };

    explicit TPersonAccViewForm(const Input& input);
};
