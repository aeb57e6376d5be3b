#pragma once

#include "ui/patterns/Pickers.h"

/// Asks which active deliverer collects a one-off receipt. The result is the `SelectedCashMamorId`.
class TCashMamorSelectForm : public ComboPicker {
public:
    TCashMamorSelectForm();
};
