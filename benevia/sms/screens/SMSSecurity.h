#pragma once

#include "sms/records/SmsLines.h"
#include "ui/Form.h"

/// What one user may do on one line.
class TSMSSecurityForm : public Form {
public:
    struct Input {
        bool SmsSecurityEditNewMode = true;
        Id SmsSecurityEditLine = 0;
        Id SmsSecurityEditUserId = 0;
    };

    explicit TSMSSecurityForm(const Input& input);

private:
    void opened() override;
    void save();

    /// As the form showed it.
    std::optional<SmsPermission> edited;
    ComboField user;
    ComboField line;
    ComboField allowSend;
};
