#pragma once

#include "frame/records/AccType.h"
#include "ui/Form.h"

/// Enters a reminder about a donor's record, for one user or for all.
class TYadAvariEditForm : public Form {
public:
    struct Input {
        AccType YadAvariAccTypeId = AccType::OnAccount;
        Id YadAvariRefId = 0; ///< The subscription, the box, or the donor again.
        Id YadAvariPersonId = 0;
    };

    explicit TYadAvariEditForm(const Input& input);

private:
    void save();

    Input input;
};
