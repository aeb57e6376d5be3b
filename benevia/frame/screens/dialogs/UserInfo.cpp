#include "frame/screens/dialogs/UserInfo.h"

#include "ui/Catalogue.h"

static const Screen<TUserInfoForm> registered("UserInfoForm", Line::Common, Opens::AsDialog,
                                              {"زهرا کریمی | karimi | UserId:2 | OFFICE-2 | 05/09/28 | 09:14:05",
                                               "مهدی رضوی | admin | UserId:1 | OFFICE-1 | 05/10/02 | 11:40:31"});

TUserInfoForm::TUserInfoForm(const Input& input) : Form("اطلاعات کاربر")
{
    auto& created = add<TextField>("CreateInfo", "کاربر ثبت کننده :", {.readOnly = true});
    auto& edited = add<TextField>("EditInfo", "کاربر ویرایش کننده :", {.readOnly = true});
    created.setValue(input.UserInfoCreateInfo);
    edited.setValue(input.UserInfoEditInfo);

    setDialogSize(680);
    setContent(ui::Column{ui::Group("", ui::Fields(1, {created, edited})), ui::Buttons{returnAction()}});
}
