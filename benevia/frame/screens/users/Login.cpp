#include "frame/screens/users/Login.h"

#include "core/VRVar.h"
#include "frame/records/Users.h"
#include "frame/screens/Emblem.h"
#include "frame/screens/users/UserEdit.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QLabel>

namespace {

const Screen<TLoginForm> registered("LoginForm", Line::Common, Opens::AsPage);

std::vector<ui::Handler>& greetings()
{
    static std::vector<ui::Handler> all;
    return all;
}

/// There is no built-in user: whoever first starts the program on a new database makes the administrator.
bool ensureAdministrator()
{
    if (!users::any())
        TLib::ShowDialog<TUserEditForm>({.firstAdministrator = true});
    return users::any();
}

} // namespace

TLoginForm::TLoginForm(Input input)
    : Form("ورود كاربر"), loggedIn(std::move(input.loggedIn)),
      prompt(ui::newLabel("براي ورود به برنامه از نام كاربري و رمز عبور معتبر استفاده كنيد .", ui::TextRole::Hint))
{
    prompt->setObjectName("lblMassage");
    prompt->setAlignment(Qt::AlignCenter);
    auto& enter =
        action({.name = "aLogin", .caption = "ورود", .icon = "unlock", .tone = Tone::Main}, [this] { logIn(); });

    setContent(centredCard(440,
                           {
                               emblem(OrganizationName.isEmpty() ? programTitle : OrganizationName),
                               prompt,
                               ui::Fields(1, {userName, password}),
                               enter,
                           }),
               false);
}

void TLoginForm::opened()
{
    ensureAdministrator();
}

void TLoginForm::logIn()
{
    if (!ensureAdministrator())
        return;
    if (!users::logIn(userName.text(), password.text())) {
        prompt->setText("نام كاربري يا كلمه عبور درست وارد نشده است !!!");
        theme::setState(prompt, "verdict", "invalid");
        userName.focus();
    } else if (loggedIn) {
        loggedIn();
    }
}

AfterLogin::AfterLogin(ui::Handler handler)
{
    greetings().push_back(std::move(handler));
}

void AfterLogin::runAll()
{
    std::ranges::for_each(greetings(), ui::guarded);
}
