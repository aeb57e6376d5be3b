#pragma once

#include "ui/Form.h"

/// Makes or changes a user group. The result is the key of the group that was saved.
class TGroupUserEditForm : public Form {
public:
    struct Input {
        Id GroupUserEditId = 0; ///< 0 for a new group.
    };
    std::optional<Id> result;

    explicit TGroupUserEditForm(const Input& input);

private:
    void opened() override;
    void save();

    Id edited;
    NumberField key{this, "GroupUserId", "كد :", {.check = VREditType::Number, .required = true, .length = 9}};
    TextField name{this, "GroupName", "گروه كاربري :", {.required = true, .length = 50}};
    TextField duties{this, "Comment", "وظايف و مسئوليت ها :", {.length = 100}};
};
