#pragma once

#include "ui/Form.h"
#include "ui/PictureBox.h"

/// Makes or changes a user. The result is the key of the user that was saved.
class TUserEditForm : public Form {
public:
    struct Input {
        Id UserEditUserId = 0;           ///< 0 for a new user.
        Id UserEditGroupId = 0;          ///< Proposed for a new user.
        bool firstAdministrator = false; ///< The new user is number 1, of group 1.
    };
    std::optional<Id> result;

    explicit TUserEditForm(const Input& input);

private:
    void opened() override;
    void load();
    void save();
    bool store();
    bool storePicture();

    Input input;
    NumberField key{this, "UserId", "كد :", {.check = VREditType::Number, .required = true, .length = 9}};
    TextField name{this, "Name", "نام :", {.check = VREditType::TextFarsi, .required = true, .length = 30}};
    TextField family{
        this, "Family", "نام خانوادگي :", {.check = VREditType::TextFarsi, .required = true, .length = 30}};
    TextField userName{
        this, "UserName", "نام كاربري :", {.check = VREditType::TextEnglish, .required = true, .length = 50}};
    PasswordField password{this, "Password", "كلمه عبور :", {.check = VREditType::TextEnglish, .stored = false}};
    ComboField group{this, "GroupUserId", "گروه كاربري :", Choices(), {.required = true}};
    PictureBox picture{shelf(), {150, 160}};
};
