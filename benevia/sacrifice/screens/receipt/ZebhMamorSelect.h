#pragma once

#include "receipts/screens/delivery/DelivererPicker.h"

/// The result is the `SelectedZebhMamorId`.
class TZebhMamorSelectForm : public DelivererPicker {
public:
    struct Input {
        Id ZebhMamorCurrentId = 0; ///< Left out of the list.
    };

    explicit TZebhMamorSelectForm(const Input& input);
};
