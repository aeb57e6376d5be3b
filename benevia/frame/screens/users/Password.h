#pragma once

#include "ui/Form.h"

/// Changes a user's password, given the present one.
class TPasswordForm : public Form {
public:
    struct Input {
        Id PasswordUserId = 0;
    };

    explicit TPasswordForm(const Input& input);

private:
    void save();

    Id user;
    PasswordField present{this, "OldPassEdit", "كلمه عبور قبلي :"};
    PasswordField wanted{this, "NewPassEdit", "كلمه عبور جديد :"};
    PasswordField repeated{this, "RepeatPassEdit", "تكرار كلمه عبور :"};
};
