#pragma once

#include "donors/screens/account/LedgerRowForm.h"

/// Shows one row of the agents' ledger.
class TMamorAccViewForm : public LedgerRowForm {
public:
    struct Input {
        Id MamorAccViewId = 0;
    };

    explicit TMamorAccViewForm(const Input& input);
};

/// The same for the box line, which has permissions of its own.
class TGholakMamorAccViewForm : public TMamorAccViewForm {
public:
    struct Input {
        Id GholakMamorAccViewId = 0;
    };

    explicit TGholakMamorAccViewForm(const Input& input) : TMamorAccViewForm({input.GholakMamorAccViewId}) {}
};
