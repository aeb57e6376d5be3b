#pragma once

#include "donors/records/Calls.h"
#include "ui/Form.h"

/// Enters or edits a telephone call about a record.
class TCallEditForm : public Form {
public:
    struct Input {
        Id CallPersonId = 0;
        QString CallTableName = {};
        Id CallTableId = 0;
        Id CallLogId = 0; ///< 0 for a new call.
    };

    explicit TCallEditForm(const Input& input);

private:
    void opened() override;
    void save();

    CallLog calls;
    Id edited;
    DateField date;
    TextField time;
    TextField caller;
};
