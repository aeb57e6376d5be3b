#pragma once

#include "sms/screens/LinePanel.h"

/// Chooses among the active lines on which the user may send.
class TSMSLineSelectForm : public Form {
public:
    struct Result {
        Id SelectedSmsLine = 0;
    };
    std::optional<Result> result;

    TSMSLineSelectForm();

private:
    void opened() override;

    LinePanel panel{this, "Refresh"};
};
