#include "frame/screens/users/UserEdit.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "db/Permissions.h"
#include "db/Pictures.h"
#include "frame/records/Users.h"
#include "frame/screens/users/TypedKey.h"
#include "ui/Catalogue.h"

#include <QLineEdit>

static const Screen<TUserEditForm> registered("UserEditForm", Line::Frame, Opens::AsDialog, {2});

TUserEditForm::TUserEditForm(const Input& given) : Form("مشخصات کاربر"), input(given)
{
    const auto isStored = [this] { return input.UserEditUserId != 0; };
    group.setChoices(permissions::userGroups());
    password.requiredWhen(std::not_fn(isStored));
    offerTypedKey(key, "Users", input.UserEditUserId, "کد کاربری وارد شده تکراری است.", users::nextNumber);
    refuseDuplicates(
        key, [this] { return key.number() != input.UserEditUserId && users::isNumberOfRemovedUser(key.number()); },
        users::removedUsersNumber);
    refuseDuplicates(
        userName, [this] { return users::isNameTaken(userName.text().trimmed(), input.UserEditUserId); },
        "نام کاربری وارد شده تکراری است.");

    auto& loadPicture = action({.name = "aLoad", .caption = "بارگزاری", .icon = "document-open"}, [this] {
        if (picture.choose() && storePicture())
            info().success("تصویر ذخيره شد.", 3000);
    });
    auto& clearPicture = action({.name = "aClear", .caption = "حذف", .icon = "edit-delete"}, [this] {
        picture.setPicture({});
        storePicture();
    });

    ui::Items rows{
        ui::Row{
            ui::Group("", ui::Fields(1, {key, name, family, userName, password, group})),
            ui::Width(150, ui::Column{picture, ui::Toolbar{loadPicture.enabledWhen(isStored),
                                                           clearPicture.enabledWhen(isStored)}}),
        },
        ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    };
    if (input.firstAdministrator) {
        rows.insert(rows.begin(),
                    ui::Text("هنوز کاربری تعریف نشده است. مشخصات مدیر سیستم را وارد کنید.", ui::TextRole::Heading));
        key.setValue(1);
        group.setValue(permissions::administrators);
        FieldSet{&key, &group}.setReadOnly(true);
    } else {
        group.setValue(input.UserEditGroupId);
    }
    setDialogSize(620);
    setContent(ui::Column(rows));
}

void TUserEditForm::opened()
{
    if (input.UserEditUserId != 0)
        load();
}

void TUserEditForm::load()
{
    fields().load(db::find("Users", "UserId", input.UserEditUserId));
    password.clear();
    password.lineEdit()->setPlaceholderText("بدون تغییر");
    picture.setPicture(users::pictureOf(input.UserEditUserId));
}

void TUserEditForm::save()
{
    if (!fields().check())
        return info().failure("مواردی که با رنگ قرمز مشخص شده را اصلاح کنید.");
    if (!store())
        return;

    result = key.number();
    const bool isNew = std::exchange(input.UserEditUserId, *result) == 0;
    if (isNew && confirm("آیا تصویر را می خواهید وارد کنید؟", VRMsgType::Information))
        load();
    else
        accept();
}

bool TUserEditForm::store()
{
    const users::User user{key.number(), name.text(),     family.text(),         userName.text().trimmed(),
                           group.id(),   password.text(), fields().edit().shown, fields().names()};
    try {
        if (input.firstAdministrator && input.UserEditUserId == 0)
            users::saveFirst(user);
        else
            users::save(user, input.UserEditUserId);
        return true;
    } catch (const std::exception& error) {
        info().failure(TLib::ErrorRecorder(error, caption(), "کد کاربری "));
        return false;
    }
}

bool TUserEditForm::storePicture()
{
    // Saving a picture would bring back a user whom another computer has deleted.
    const Id user = input.UserEditUserId;
    if (TLib::CheckExistValue("UserId", "Users", user) &&
        TLib::SavePic(picture.bytes(), "Users", "Pic", "UserId", user))
        return true;
    picture.setPicture({});
    info().failure("تصویر ذخيره نشد.");
    return false;
}
