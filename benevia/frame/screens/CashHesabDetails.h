#pragma once

#include "ui/Form.h"

/// Asks the detail questions of an account, and answers them as one text for the receipt's comment.
class TCashHesabDetailsForm : public Form {
public:
    struct Input {
        Id CashHesabId = 0;
    };
    struct Result {
        QString CashHesabDetailsText;
    };
    std::optional<Result> result;

    explicit TCashHesabDetailsForm(const Input& input);

private:
    Field& addControl(const db::Row& detail);
    void save();
};
