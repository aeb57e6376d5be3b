#pragma once

#include "ui/Form.h"

/// The page that the main window shows while nobody is logged in.
class TLoginForm : public Form {
public:
    struct Input {
        ui::Handler loggedIn; ///< Runs once the user is the current one.
    };

    explicit TLoginForm(Input input);

private:
    void opened() override;
    void logIn();

    ui::Handler loggedIn;
    TextField userName{this, "txtUserName", "نام کاربري :"};
    PasswordField password{this, "txtPassWord", "کلمه عبور :"};
    QLabel* prompt;
};

/// Lets a line greet every user who logs in. One line in its own source file:
///
///     const AfterLogin reminders(showReminders);
class AfterLogin {
public:
    explicit AfterLogin(ui::Handler handler);

    /// The failure of one is shown, and does not keep the user out.
    static void runAll();
};
