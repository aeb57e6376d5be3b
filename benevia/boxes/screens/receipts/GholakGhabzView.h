#pragma once

#include "ui/Form.h"

/// Everything that is known of one box receipt. Only its comment can be changed.
class TGholakGhabzViewForm : public Form {
public:
    struct Input {
        Id GholakGhabzViewId = 0;
    };

    explicit TGholakGhabzViewForm(const Input& input);

private:
    void opened() override { load(); }
    void load();
    void save();

    Id id;
    db::Row receipt;
    TextField comment{this, "Cmnt", "شرح :"};
};
