#pragma once

#include "ui/patterns/Pickers.h"

/// Asks to which active deliverer an order or sacrifice receipt goes. Each of the two lines derives its own, for the
/// sake of its permissions.
class DelivererPicker : public ComboPicker {
public:
    /// `except` is left out of the list.
    explicit DelivererPicker(Id except);
};
