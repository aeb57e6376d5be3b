#pragma once

#include "sms/screens/SmsTextBox.h"

/// Shows the text of one message.
class TsmsShowForm : public Form {
public:
    struct Input {
        QString SmsShowText;
    };

    explicit TsmsShowForm(const Input& input);

private:
    SmsTextBox message{this, {.readOnly = true}};
};
