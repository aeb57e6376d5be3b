#pragma once

#include "frame/records/Payment.h"
#include "ui/Form.h"

/// Asks how and when one or many receipts were paid. The caller does the paying.
class TPardakhtGhabzForm : public Form {
public:
    std::optional<Payment> result;

    TPardakhtGhabzForm();
};
