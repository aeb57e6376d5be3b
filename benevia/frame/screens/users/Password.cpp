#include "frame/screens/users/Password.h"

#include "core/Prompts.h"
#include "db/Attempt.h"
#include "frame/records/Users.h"
#include "ui/Catalogue.h"

static const Screen<TPasswordForm> registered("PasswordForm", Line::Frame, Opens::AsDialog, {1});

TPasswordForm::TPasswordForm(const Input& input) : Form("تغییر کلمه عبور"), user(input.PasswordUserId)
{
    setMapsLetters(false);
    setContent(ui::Column{
        ui::Group("", ui::Fields(1, {present, wanted, repeated})),
        ui::Buttons{action({"aSave", "ذخيره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TPasswordForm::save()
{
    if (!users::hasPassword(user, present.text())) {
        showError("!!!كلمه عبور وارد شده صحيح نمي باشد");
        return present.focus();
    }
    if (wanted.text() != repeated.text()) {
        showError("!!!كلمه عبور جديد با تكرارش مطابقت ندارد");
        return wanted.focus();
    }
    if (!attempt("!!!امكان ذخيره درست اطلاعات وجود ندارد", [this] { users::setPassword(user, wanted.text()); }))
        return;
    inform("!!!كلمه عبور جديد ذخيره شد");
    accept();
}
