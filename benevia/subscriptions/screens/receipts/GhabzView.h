#pragma once

#include "ui/Form.h"

/// Everything that is known of one subscription receipt. Its date of issue and its comment can be corrected.
class TGhabzViewForm : public Form {
public:
    struct Input {
        Id GhabzViewId = 0;
    };

    explicit TGhabzViewForm(const Input& input);

private:
    void opened() override { load(); }
    void load();
    void save();
    void sendSms();

    Id id;
    db::Row receipt;
    DateField date{this, "Date", "تاريخ ايجاد :", {.required = true}};
    TextField comment{this, "Cmnt", "شرح :", {.length = 150}};
};
