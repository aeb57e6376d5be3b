#pragma once

#include "ui/Form.h"

/// Asks for money paid into a donor's credit account. It stores nothing itself.
class TPersonAccPayForm : public Form {
public:
    struct Result {
        QString PersonAccPayDate;
        Rials PersonAccPayAmount = 0; ///< May be 0.
        Id PersonAccPayTypeId = 0;
    };
    std::optional<Result> result;

    TPersonAccPayForm();
};
