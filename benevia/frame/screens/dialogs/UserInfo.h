#pragma once

#include "ui/Form.h"

/// Shows a record's two audit stamps.
class TUserInfoForm : public Form {
public:
    struct Input {
        QString UserInfoCreateInfo;
        QString UserInfoEditInfo;
    };

    explicit TUserInfoForm(const Input& input);
};
